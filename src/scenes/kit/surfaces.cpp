/*
 * Defines the nouns for rectangles, pictures, surfaces and text. Nearly all start from Group,
 * which fills its parent, or Box, which has a size, then add a component and set its look. Richer
 * nouns are made from simpler ones: Heading from Label, Label from Text, Badge from Tag. Order
 * matters within a chain, because a size given after a label or row has been set up ends its
 * hugging, and parts must carry the names that Caption and Glyph look for.
 */
#include "engine/ui/video_player.h"
#include "menus/widgets/blur.h"
#include "menus/widgets/panel_borders.h"
#include "menus/widgets/rotations.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/kit/ui.h"

namespace tussel::kit {
namespace {

constexpr float LABEL_SPACING = 0.025f;
constexpr float LABEL_LINE_HEIGHT = 1.1f;
constexpr float LABEL_OUTLINE = 0.09f;
constexpr float LABEL_SHADOW = 0.06f;
constexpr float HEADING_SHADOW = 0.1f;

Ui<Image> Surface(const UiNode& parent, const char* name, Art sprite, Color tint) {
    Ui surface = parent.Image(std::move(sprite), tint).Named(name);
    // Image turns touches off, so a surface has to turn them on again.
    surface->BlocksTouches = true;
    return surface;
}

} // namespace

Ui<> UiNode::Group(std::string name) const {
    return Ui(Object().AddChild(std::move(name))).Fill();
}

Ui<> UiNode::Box(float width, float height) const {
    return Ui(Object().AddChild("Box")).Size(width, height);
}

Ui<SafeAreaInset> UiNode::SafeArea() const {
    return Group("SafeArea").With<SafeAreaInset>();
}

Ui<RowLayout> UiNode::Row(float spacing) const {
    Ui row = Box(0, 0).Named("Row").With<RowLayout>();
    // Fitting is switched on after Box has set its size of zero. A later Size, Width, Height or
    // Fill switches it off for the axes it sets.
    row->Flow = {.Spacing = spacing, .FitWidth = true, .FitHeight = true};
    return row;
}

Ui<RowLayout> UiNode::Column(float spacing) const {
    Ui column = Row(spacing).Named("Column");
    column->Flow.Vertical = true;
    return column;
}

Ui<RowLayout> UiNode::Grid(int columns, float spacing) const {
    Ui grid = Row(spacing).Named("Grid");
    grid->Flow.PerLine = columns;
    return grid;
}

Ui<Image> UiNode::Image(Art sprite, Color tint) const {
    // The name is read before the sprite is moved into the component. Nouns whose picture must be
    // found later rename it.
    Ui image = Group(sprite ? sprite.Name() : "Image").With<tussel::Image>();
    image->Source = std::move(sprite);
    image->Tint = tint;
    image->BlocksTouches = false;
    return image;
}

Ui<Image> UiNode::Icon(Art sprite, float size) const {
    Ui icon = Image(std::move(sprite)).Size(size);
    icon->KeepAspect = true;
    return icon;
}

Ui<RawImage> UiNode::View() const {
    Ui view = Group("View").With<RawImage>();
    view->BlocksTouches = false;
    return view;
}

Ui<Blur> UiNode::Still() const {
    Ui view = View().Named("Still");
    Ui<Blur> blur = view.With<Blur>();
    blur->UiImage = view;
    blur->RenderOnOneFrame = true;
    return blur;
}

Ui<VideoPlayer> UiNode::Video() const {
    Ui view = View().Named("Video");
    view->Fit = TextureFit::Cover;
    view->CornerRadius = 30;
    // The negative inset lets the frame reach 5 units past the clip on every side.
    view.Image("rounded_line", INK).Fill(-5);
    return view.With<VideoPlayer>();
}

Ui<Image> UiNode::Rays(float size, Color tint) const {
    // Both layers scale with the tint's own alpha: at 0.5 the glow gets 0.4 and the rays 0.2. The
    // rays are a child, so they turn while the glow stays still.
    Ui glow = Image("glow", tint.WithAlpha(0.8f * tint.A)).Size(size);
    glow.Image("rays", Lighter(tint, 0.5f).WithAlpha(0.4f * tint.A)).With<RotateOverTime>()->RotationPerSec.z = -14;
    return glow;
}

Ui<Image> UiNode::Spinner(float size) const {
    Ui spinner = Icon("spinner", size);
    spinner.With<RotateByStep>()->ClockWise = true;
    return spinner;
}

Ui<PanelBorders> UiNode::Edge(Alignment side, float thickness, Color tint) const {
    // The component goes on this object and not on a child, so verbs called on the result move or
    // resize the noun itself. A corner as `side` matches none of the four flags.
    Ui<PanelBorders> edge = Object().Add<PanelBorders>();
    edge->BorderWidth = thickness;
    edge->BorderColor = tint;
    edge->LeftOn = side == Left;
    edge->RightOn = side == Right;
    edge->TopOn = side == Top;
    edge->BottomOn = side == Bottom;
    return edge;
}

Ui<Image> UiNode::Backdrop(Color top, Color bottom) const {
    Ui backdrop = Surface(*this, "Backdrop", {}, top);
    backdrop->BottomTint = bottom;
    Ui pattern = backdrop.Image("pattern", Color::WHITE.WithAlpha(0.055f));
    pattern->Tiled = true;
    pattern->BottomTint = Color::WHITE.WithAlpha(0.3f);
    return backdrop;
}

Ui<TouchArea> UiNode::Blocker() const {
    return Group("Blocker").With<TouchArea>();
}

Ui<Image> UiNode::Panel(Color tint) const {
    // Surface fills the parent; Size then collapses it to a centred 480 x 288.
    return Surface(*this, "Panel", "panel", tint).Size(20 * GRID, 12 * GRID);
}

Ui<Image> UiNode::Well(Color tint) const {
    return Surface(*this, "Well", "well", tint).Size(20 * GRID, 12 * GRID);
}

Ui<Image> UiNode::Card(std::string name, Art picture, Color tint) const {
    constexpr float FOOT = 84;
    Ui card = Panel(tint).Named("Card").Size(10 * GRID, 13 * GRID);
    // With a name the glow starts 72 from the bottom and the picture 92; without one they drop to
    // 12 and 32 and use the free space.
    const float stageBottom = name.empty() ? LIP + 12 : FOOT;
    card.Image("glow", Color::WHITE.WithAlpha(0.5f)).Fill({6, stageBottom - 12, 6, 6});
    card.Icon(std::move(picture)).Named("Glyph").Fill({GRID, stageBottom + 8, GRID, GRID});
    if (!name.empty()) {
        // Docked at 14 and raised by LIP, the band spans 26 to 80. The caption below spans 27 to
        // 81, so the two have to be moved together.
        card.Image("rounded", INK.WithAlpha(0.38f)).Dock(Bottom, 54, 14).Move(0, LIP)->DetailScale = 0.8f;
    }
    // Added even for an empty name, so that Caption() finds a label on every card. The name is
    // moved only here, after the tests above.
    card.Label(std::move(name), 34).Named("Caption").Dock(Bottom, 54, GRID).Move(0, 3);
    return card;
}

Ui<Label> UiNode::Label(std::string text, float size) const {
    Ui label = Text(std::move(text), size).Tint(TEXT);
    label->Format.Face = Typeface::Display;
    label->Format.LetterSpacing = LABEL_SPACING;
    label->Format.LineHeight = LABEL_LINE_HEIGHT;
    label->OutlineWidth = LABEL_OUTLINE;
    label->ShadowDrop = LABEL_SHADOW;
    return label;
}

Ui<Label> UiNode::Heading(std::string text, float size) const {
    Ui heading = Label(std::move(text), size);
    heading->ShadowDrop = HEADING_SHADOW;
    return heading;
}

Ui<Label> UiNode::Text(std::string text, float size) const {
    Ui label = Box(0, size).Named("Label").With<tussel::Label>().Tint(TEXT);
    label->Text = std::move(text);
    label->Format.Size = size;
    label->OutlineColor = INK;
    // Only the width hugs; the height stays at the text size given to Box.
    label->FitWidth = true;
    return label;
}

Ui<Label> UiNode::Paragraph(std::string text, float size) const {
    // Fill ends the width fitting that Text has just switched on, so the lines wrap at the
    // parent's width and the text may shrink.
    Ui paragraph = Text(std::move(text), size).Fill();
    paragraph->Format.Wrap = true;
    paragraph->Format.LineHeight = 1.35f;
    return paragraph;
}

Ui<Image> UiNode::Banner(std::string text, Color tint) const {
    Ui banner = Image("ribbon", tint).Named("Banner").Size(30 * GRID, 5 * GRID);
    banner.Heading(std::move(text), 56).Named("Caption").Fill({3 * GRID, 36, 3 * GRID, 4});
    return banner;
}

Ui<Image> UiNode::Tag(std::string text, Color tint) const {
    constexpr float HEIGHT = 52;
    Ui tag = Image("tag", tint).Named("Tag").Size(HEIGHT);
    // The height stays at 52, while the width becomes the caption's plus 20 on either side.
    tag.With<RowLayout>()->Flow = {.Padding = {20, 2, 20, 0}, .FitWidth = true};
    tag.Label(std::move(text), TEXT_SMALL + 2).Named("Caption");
    return tag;
}

Ui<Image> UiNode::Badge(std::string text, Color tint) const {
    // At treats the tag as a row: it moves the pivot to the top right, so longer text grows to the
    // left, and aligns the content right. Align has to come after it to centre the caption again.
    Ui badge = Tag(std::move(text), tint).Named("Badge").At(TopRight, -14, -14).Align(Center);
    // Keeps the badge in its corner when the parent is itself a row that lays out its children.
    badge.Area().ExemptFromRow = true;
    return badge;
}

Ui<Image> UiNode::Counter(Art icon, std::string text) const {
    Ui counter = Surface(*this, "Counter", "well", Darker(NIGHT, 0.8f)).Size(10 * GRID, 64);
    // The icon is taller than the pill, so it stands out 10 above and below. It runs from -14 to
    // 70, and the caption starts just clear of it at 74.
    counter.Icon(std::move(icon), 84).Named("Glyph").At(Left, -14);
    counter.Label(std::move(text)).Named("Caption").Fill({74, 2, GRID, 0});
    return counter;
}

} // namespace tussel::kit
