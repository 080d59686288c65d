/*
 * Builds the interface's controls out of simpler nodes. Each UiNode method creates its plate and
 * parts under the node it is called on, hands those parts to the control component, and returns
 * the control for the caller to place and fill in further. Buttons and scrolling lists share
 * helpers for their common parts. A button's face is sized whenever it settles, while the other
 * controls are given their measures as they are built.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "menus/widgets/progress_bar.h"
#include "scenes/kit/ui.h"

namespace tussel::kit {
namespace {

/// Sizes a button's icon and caption by its height, and centres the two together in its width.
class ButtonFace final : public UiElement {
public:
    // Settle uses this without a check, so it must be set even when the text is empty.
    WeakHandle<Label> Caption;
    // Stays null for a button without an icon.
    WeakHandle<RectTransform> Glyph;

    void Settle() override {
        const float height = Area().Height();
        // A missing or inactive icon counts as 0 wide, so the caption is centred alone.
        const float glyphSide = Glyph && Glyph->Owner().IsActive() ? std::round(0.72f * height) : 0;
        // The room is the icon plus a gap of 0.14 of its side, and the gap falls away when there
        // is no text. A face 100 high has an icon of 72 and a room of 82.08.
        const float glyphRoom = Caption->Text.empty() ? glyphSide : 1.14f * glyphSide;
        // The size is set before Layout() is read below, since the text's extent depends on it.
        Caption->Format.Size = std::max(std::round(0.52f * height), TEXT_SMALL);
        Caption->Area().SetSizeDelta({Area().Width() - glyphRoom, height});
        Caption->Area().SetAnchoredPosition({glyphRoom / 2, 0});
        if (Glyph) {
            Glyph->SetSizeDelta(Vector2(glyphSide));
            // Puts the icon at the left end of the pair. With an icon of 72, a room of 82.08 and
            // text 100 wide, its centre lies at (72 - 82.08 - 100) / 2 = -55.04. The pair then
            // reaches from -91.04 to 91.04, even on both sides.
            Glyph->SetAnchoredPosition({(glyphSide - glyphRoom - Caption->Layout().Extent.x) / 2, 0});
        }
    }
};

Ui<BasicButton> ButtonPlate(const UiNode& parent, const std::string& name, Color tint) {
    Ui plate = parent.Image("button", tint).Named(name).Tappable();
    plate->GrayWhenNotInteractable = true;
    plate.Image("shine", Color::WHITE.WithAlpha(0.34f)).Span({0, 0.54f}, {1, 1}, {13, 0, 13, 12});
    return plate;
}

// Serves lists and rows alike: one axis scrolls, and lanes counts the columns or rows across it.
Ui<ScrollView> Scroller(const UiNode& parent, bool vertical, float spacing, int lanes) {
    Ui view = parent.Blocker().Named("ScrollView").With<RectClip>().With<ScrollView>();
    view->Vertical = vertical;
    view->Horizontal = !vertical;
    Ui content = view.Row().Named("Content").Dock(vertical ? Top : Left, 0).Pivot(vertical ? Top : Left);
    // With one lane the items follow the scrolling axis. With more they run across it and wrap
    // after each full line: a vertical list of 3 columns flows sideways, 3 to a line. The content
    // fits its size to the items only along the scrolling axis.
    content->Flow = {.Vertical = vertical == (lanes == 1),
                     .Spacing = spacing,
                     .Padding = Insets::All(spacing),
                     .Align = vertical ? Top : Left,
                     .PerLine = lanes == 1 ? 0 : lanes,
                     .FitWidth = !vertical,
                     .FitHeight = vertical};
    view->Content = content;
    return view;
}

// Fills in a root that the caller supplies, and returns the button on it.
Button& DropdownOption(SceneObject& root, const std::string& text, bool chosen) {
    Ui option = Ui(root).Dock(Top, TOUCH - LIP).Tappable();
    option->AllowScalingWhilePressing = false;
    if (chosen) {
        option.Image("rounded", RAISED).Fill({14, 2, 14, 2});
        option.Icon("tick", 48).At(Right, 32);
    }
    // The right inset is the same with or without the tick, so the choice does not change the room
    // for the text.
    option.Label(text, 36).Fill({36, 0, 88, 0}).Align(Left);
    return *option;
}

} // namespace

Ui<BasicButton> UiNode::Button(std::string caption, Color tint, Art icon) const {
    // The caption is read for the node's name here, before it is moved into the label at the end.
    Ui button = ButtonPlate(*this, caption.empty() ? "Button" : caption, tint).Size(15 * GRID, 5 * GRID);
    Ui face = button.Group("Face").Fill({GRID, LIP + 5, GRID, 3}).With<ButtonFace>();
    if (icon) {
        face->Glyph = face.Icon(std::move(icon)).Named("Glyph");
    }
    // Made even for an empty caption, because ButtonFace depends on it.
    face->Caption = face.Label(std::move(caption)).Named("Caption").Size(0);
    return button;
}

Ui<BasicButton> UiNode::IconButton(Art icon, Color tint, std::string caption) const {
    const bool captioned = !caption.empty();
    Ui button = ButtonPlate(*this, icon ? icon.Name() : "Button", tint).Size(captioned ? 6 * GRID : TOUCH + LIP);
    // The icon spans 0.19 to 0.81 of the plate, or 62 percent of each side, and is shifted further
    // when there is a caption to make room for.
    button.Icon(std::move(icon)).Named("Glyph").Span(Vector2(0.19f), Vector2(0.81f)).Move(0, captioned ? 14 : LIP / 2);
    button.Label(std::move(caption), 30).Named("Caption").Span({0, 0}, {1, 0}, {-10, 4, -10, -48});
    return button;
}

Ui<ProgressBar> UiNode::Bar(Color tint) const {
    Ui bar = Image("rounded", INK).Named("Bar").Size(15 * GRID, 2 * GRID).With<ProgressBar>();
    // Starts with no width and is pinned by its left edge, so widening it makes the bar grow to
    // the right.
    Ui fill = bar.Box(0, 2 * GRID).Named("Fill").At(Left).Pivot(Left);
    fill.Image("bar_fill", tint).Fill(5);
    bar->Background = bar;
    bar->Fill = fill;
    // The negative insets make the text's box taller than the bar, by 2 * LIP - 2.
    bar->WholeTextField = bar.Label("", 30).Named("Caption").Fill({LIP, -LIP + 2, LIP, -LIP});
    return bar;
}

Ui<ScrollView> UiNode::ScrollList(float spacing, int columns) const {
    return Scroller(*this, true, spacing, columns);
}

Ui<ScrollView> UiNode::ScrollRow(float spacing, int rows) const {
    return Scroller(*this, false, spacing, rows);
}

Ui<Toggle> UiNode::Toggle(std::string caption) const {
    // Qualified, since inside this method the bare name means the method itself. The same goes for
    // the slider, dropdown and text field below.
    Ui toggle = Blocker().Named(caption).Size(560, TOUCH).With<tussel::Toggle>();
    Ui box = toggle.Image("rounded", INK).Size(72).At(Left);
    box.Image("well", WELL).Fill(4)->DetailScale = 0.85f;
    toggle->Checkmark = box.Icon("tick", 80).Move(8, 6);
    toggle.Label(std::move(caption), 36).Named("Caption").Fill({.Left = TOUCH}).Align(Left);
    return toggle;
}

Ui<Slider> UiNode::Slider(float min, float max) const {
    Ui slider = Blocker().Named("Slider").Size(20 * GRID, TOUCH).With<tussel::Slider>();
    Ui track = slider.Image("rounded", INK).Height(36);
    Ui fill = track.Group("Fill");
    fill.Image("bar_fill", BLUE).Fill(5);
    slider->Min = min;
    slider->Max = max;
    // The slider is given the group and not the picture in it, so the picture keeps its margin of
    // 5 at whatever size the group has.
    slider->Fill = fill;
    slider->Handle = track.Icon("round_button", 68);
    return slider;
}

Ui<Dropdown> UiNode::Dropdown(std::vector<std::string> options) const {
    Ui plate = Image("button", RAISED).Named("Dropdown").Size(20 * GRID, TOUCH + LIP);
    // Switched on by hand, as the plate is an Image and not a Blocker().
    plate->BlocksTouches = true;
    plate.Icon("chevron_down", 48).At(Right, 28, LIP / 2);
    Ui dropdown = plate.With<tussel::Dropdown>();
    dropdown->Options = std::move(options);
    dropdown->Caption = plate.Label("", 36).Named("Caption").Fill({36, LIP, 88, 0}).Align(Left);
    // Both templates are handed over as functions; no option or list is built here.
    dropdown->OptionTemplate = DropdownOption;
    dropdown->ListTemplate = [](SceneObject& list) {
        Ui(list).With<tussel::Image>().Tint(PANEL)->Source = Sprite("panel");
        // Replaces the whole padding, so the sides that are not named go back to their defaults.
        list.Get<RowLayout>().Flow.Padding = {.Bottom = 2 * LIP + 2, .Top = LIP + 2};
    };
    // Comes last, when the options and the caption are in place.
    dropdown->SetValue(0);
    return dropdown;
}

Ui<TextField> UiNode::TextField(std::string placeholder, int characterLimit) const {
    constexpr Insets TEXT_INSETS{32, 0, 32, 4};
    Ui field = Image("rounded", INK).Named("TextField").Size(25 * GRID, TOUCH + LIP).With<tussel::TextField>();
    field.Well(Color::Hex(0xEEF2FF)).Fill(5)->DetailScale = 0.85f;
    field->CharacterLimit = characterLimit;
    // The placeholder and the typed text share their insets, so both begin at the same spot.
    field->Placeholder = field.Text(std::move(placeholder), TEXT_LABEL).Tint(SLATE).Fill(TEXT_INSETS);
    field->Display = field.Text("", 48).Named("Caption").Tint(NIGHT).Fill(TEXT_INSETS);
    field->Display->Format.Face = Typeface::Display;
    // Hidden to begin with; the field is given the handle to show it.
    field->Caret = field.Image({}, PANEL).Named("Caret").Size(5, 54).Hidden();
    return field;
}

} // namespace tussel::kit
