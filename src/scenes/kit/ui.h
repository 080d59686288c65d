#pragma once

/// The vocabulary in which every page is written. A noun adds a child in the theme's look and returns it; a verb
/// places or changes what it is called on and returns that again. The result converts to a handle of its chief
/// component, its rectangle or its object:
///
///     using namespace kit;
///     Ui panel = page.Panel().Size(900, 600);
///     panel.Heading("SHOP").At(Top, 0, 24);
///     shop.Price = panel.Label("120").At(BottomLeft, 48, 48);
///     panel.Button("BUY", GOLD, "coin").At(BottomRight, 48, 48).OnClick(shop, &ShopPage::Buy);

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "engine/ui/row_layout.h"
#include "menus/widgets/buttons.h"
#include "scenes/kit/theme.h"

namespace tussel {

class Blur;
class Camera;
class Canvas;
class Dropdown;
class FloatingTextManager;
class PanelBorders;
class ProgressBar;
class SafeAreaInset;
class Slider;
class TextField;
class VideoPlayer;

namespace kit {

using namespace Theme;
using enum Alignment;

template <class T = RectTransform> class Ui;
struct PopupFrame;
struct PageHeader;

/// A sprite, or the name of one. "" is none.
struct Art : Sprite {
    Art() = default;
    Art(Sprite sprite) : Sprite(std::move(sprite)) {}
    Art(const char* name) : Sprite(*name ? Sprite(name) : Sprite()) {}
};

/// An object with a rectangle, and the nouns. Unless it says otherwise, a noun starts in the middle of its parent.
class UiNode {
public:
    SceneObject& Object() const { return m_area->Owner(); }
    RectTransform& Area() const { return *m_area; }

    // Bare rectangles
    /// Fills its parent.
    Ui<> Group(std::string name = "Group") const;
    Ui<> Box(float width, float height) const;
    /// Fills what notches leave free of a parent that covers the screen.
    Ui<SafeAreaInset> SafeArea() const;
    /// These three hug their children, until they are given a size.
    Ui<RowLayout> Row(float spacing = GRID) const;
    Ui<RowLayout> Column(float spacing = GRID) const;
    Ui<RowLayout> Grid(int columns, float spacing = GRID) const;

    // Pictures, which let touches through
    /// Fills its parent. With no sprite it is plain colour.
    Ui<tussel::Image> Image(Art sprite, Color tint = {}) const;
    /// Keeps its shape within a square.
    Ui<tussel::Image> Icon(Art sprite, float size = 72) const;
    /// Fills its parent with a texture: set its Source.
    Ui<RawImage> View() const;
    /// A View that shows a blurred still of what its Blur's cameras draw, taken in one frame when it is asked for.
    Ui<Blur> Still() const;
    /// Fills its parent with a clip, in a rounded frame.
    Ui<VideoPlayer> Video() const;
    /// Turning rays and a glow, for behind a prize.
    Ui<tussel::Image> Rays(float size, Color tint = GOLD) const;
    Ui<tussel::Image> Spinner(float size = TOUCH) const;
    /// A strip of `thickness` along the inside of one side, which follows this rectangle's size.
    Ui<PanelBorders> Edge(Alignment side, float thickness, Color tint = INK) const;

    // Surfaces, which stop touches
    /// Fills its parent with a patterned gradient. Tint() is its upper colour.
    Ui<tussel::Image> Backdrop(Color top = INDIGO, Color bottom = NIGHT) const;
    /// Fills its parent with nothing.
    Ui<TouchArea> Blocker() const;
    Ui<tussel::Image> Panel(Color tint = PANEL) const;
    /// A hollow in a panel.
    Ui<tussel::Image> Well(Color tint = WELL) const;
    /// 240 x 312: a lit panel with a picture, Glyph(), over a name, Caption(). Add Tappable() to make it a button.
    Ui<tussel::Image> Card(std::string name = {}, Art picture = {}, Color tint = RAISED) const;

    // Text. One line is as wide as its text until it is given a size; from then on it shrinks to fit.
    /// Heavy and outlined: names, numbers and captions.
    Ui<tussel::Label> Label(std::string text, float size = TEXT_LABEL) const;
    Ui<tussel::Label> Heading(std::string text, float size = TEXT_HEADING) const;
    /// Plain, for reading.
    Ui<tussel::Label> Text(std::string text, float size = TEXT_BODY) const;
    /// The same in wrapped lines; fills its parent.
    Ui<tussel::Label> Paragraph(std::string text, float size = TEXT_BODY) const;
    /// A heading, Caption(), on a ribbon.
    Ui<tussel::Image> Banner(std::string text, Color tint = RED) const;
    /// A small pill that hugs its Caption(), such as "NEW".
    Ui<tussel::Image> Tag(std::string text, Color tint = RED) const;
    /// A Tag on the parent's top right corner.
    Ui<tussel::Image> Badge(std::string text = "!", Color tint = RED) const;
    /// 240 x 64: a Glyph() and an amount, Caption(), on a dark pill.
    Ui<tussel::Image> Counter(Art icon, std::string text = "0") const;

    // Controls. Those that are declared ahead above need their own headers to be worked with.
    /// 360 x 120, with a Caption() and perhaps a Glyph() that grow with its height. Grey while not interactable.
    Ui<BasicButton> Button(std::string caption, Color tint = BLUE, Art icon = {}) const;
    /// A square button. A Caption() lies across its lower edge.
    Ui<BasicButton> IconButton(Art icon, Color tint = RAISED, std::string caption = {}) const;
    /// 360 x 48, empty, with an "a/b" Caption(). Tint() is the fill's colour.
    Ui<ProgressBar> Bar(Color tint = GREEN) const;
    /// Both fill their parent and clip. Add the items to Content(), a RowLayout with a margin of `spacing`.
    Ui<ScrollView> ScrollList(float spacing = GRID, int columns = 1) const;
    Ui<ScrollView> ScrollRow(float spacing = GRID, int rows = 1) const;
    /// 560 x 96: a box and a Caption() to its right.
    Ui<tussel::Toggle> Toggle(std::string caption) const;
    Ui<tussel::Slider> Slider(float min, float max) const;
    Ui<tussel::Dropdown> Dropdown(std::vector<std::string> options) const;
    Ui<tussel::TextField> TextField(std::string placeholder = {}, int characterLimit = 0) const;

    // Wholes
    /// A back button, which the back key presses too, and a title along the top.
    PageHeader Header(std::string title) const;
    /// Covers its parent, and starts hidden.
    PopupFrame Popup(std::string title, float width = 1056, float height = 672) const;

    // The pieces of a noun. Each throws when there is none.
    Ui<tussel::Label> Caption() const;
    Ui<tussel::Image> Glyph() const;
    Ui<RowLayout> Content() const;

protected:
    explicit UiNode(SceneObject& object) : m_area(&object.GetOrAdd<RectTransform>()) {}

    void Place(Alignment place, Vector2 margin) const;
    void Resize(std::optional<float> width, std::optional<float> height) const;
    void Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets insets) const;
    void DockTo(Alignment side, float thickness, float margin) const;
    void MovePivot(Alignment pivot) const;
    void AlignContent(Alignment alignment) const;
    void Recolor(Color tint) const;
    BasicButton& MakeTappable() const;

private:
    RectTransform* m_area;
};

/// A node with its chief component, and the verbs. It is a reference for use while building: keep a WeakHandle.
template <class T> class Ui : public UiNode {
public:
    Ui(T& component) : UiNode(component.Owner()), m_component(&component) {}
    /// Any object becomes a Ui<>, such as the root of a template; so does any other Ui.
    Ui(SceneObject& object)
        requires std::same_as<T, RectTransform>
        : UiNode(object), m_component(&Area()) {}
    Ui(const UiNode& node)
        requires std::same_as<T, RectTransform>
        : UiNode(node), m_component(&Area()) {}

    T& operator*() const { return *m_component; }
    T* operator->() const { return m_component; }
    operator WeakHandle<SceneObject>() const { return Object(); }
    template <class Target>
        requires std::same_as<Target, RectTransform> || std::convertible_to<T*, Target*>
    operator WeakHandle<Target>() const {
        if constexpr (std::same_as<Target, RectTransform>) {
            return Area();
        } else {
            return m_component;
        }
    }

    // Placing. At and Size may come in either order.
    /// Against a corner or side of the parent, `x` and `y` inward from it. Along a centred axis they go right and up.
    /// Text and rows align to the same side.
    Ui At(Alignment place, float x = 0, float y = 0) const { return Then(&Ui::Place, place, Vector2(x, y)); }
    Ui Size(float width, float height) const { return Then(&Ui::Resize, width, height); }
    Ui Size(float side) const { return Size(side, side); }
    Ui Width(float width) const { return Then(&Ui::Resize, width, std::nullopt); }
    Ui Height(float height) const { return Then(&Ui::Resize, std::nullopt, height); }
    /// Stretches over the parent.
    Ui Fill(float inset = 0) const { return Fill(Insets::All(inset)); }
    Ui Fill(Insets insets) const { return Span({0, 0}, {1, 1}, insets); }
    /// Stretches over a part of the parent, given in fractions from its bottom left.
    Ui Span(Vector2 from, Vector2 to, Insets insets = {}) const { return Then(&Ui::Stretch, from, to, insets); }
    /// A strip along the Top, Bottom, Left or Right, `margin` from the three sides that it touches.
    Ui Dock(Alignment side, float thickness, float margin = 0) const {
        return Then(&Ui::DockTo, side, thickness, margin);
    }
    /// Right and up from where it is.
    Ui Move(float x, float y) const {
        Area().SetAnchoredPosition(Area().AnchoredPosition() + Vector2(x, y));
        return *this;
    }
    /// The point that it scales, turns and grows about: else its centre, or for text and rows the place given to At.
    Ui Pivot(Alignment pivot) const { return Then(&Ui::MovePivot, pivot); }
    /// Counter-clockwise.
    Ui Turn(float degrees) const {
        Object().SetLocalRotation(FromEuler({0, 0, degrees}));
        return *this;
    }
    /// Of a label's text or a row's children.
    Ui Align(Alignment alignment) const { return Then(&Ui::AlignContent, alignment); }

    // Looks and state
    Ui Tint(Color tint) const { return Then(&Ui::Recolor, tint); }
    Ui Named(const std::string& name) const {
        Object().Name = name;
        return *this;
    }
    Ui Hidden() const {
        Object().SetActive(false);
        return *this;
    }
    /// Adds a component, which becomes the chief one: `.With<BouncyAnimation>()`, `.With<CanvasGroup>()`.
    template <class Added> Ui<Added> With() const { return Object().template Add<Added>(); }

    // Clicks
    /// Makes any noun a button, whose whole rectangle takes touches.
    Ui<BasicButton> Tappable() const;
    Ui OnClick(std::function<void()> action) const {
        m_component->Clicked.Listen(std::move(action));
        return *this;
    }
    /// Calls a component's method with the arguments, for as long as the component lives.
    template <class Target, class Method, class... Args> Ui OnClick(Target& target, Method method, Args... args) const {
        return OnClick([=, handle = WeakHandle<Target>(target)] {
            if (handle) {
                ((*handle).*method)(args...);
            }
        });
    }
    /// Gives a button the back sound, and has the back key press it.
    Ui AsBack() const {
        m_component->Audio = BasicButton::AudioType::Back;
        m_component->ActivateWithReturnButton = true;
        return *this;
    }

private:
    template <class Step, class... Args> Ui Then(Step step, Args... args) const {
        (this->*step)(args...);
        return *this;
    }

    T* m_component;
};

Ui(SceneObject&) -> Ui<RectTransform>;

template <class T> Ui<BasicButton> Ui<T>::Tappable() const {
    return MakeTappable();
}

struct PageHeader {
    Ui<BasicButton> Back;
    Ui<Label> Title;
    /// A row at the right end, for counters.
    Ui<RowLayout> Extras;
};

struct PopupFrame {
    /// Where the popup's own component goes.
    Ui<> Root;
    /// Call BlurNow before showing the popup.
    Ui<Blur> Backdrop;
    Ui<Image> Window;
    /// The window's inside, below the title.
    Ui<> Body;
    /// Its banner is hidden when the title is empty.
    Ui<Label> Title;
    Ui<BasicButton> Close;
};

/// A canvas for a camera. Build scenes so that nothing wakes until they are done (see SceneObject::Instantiate).
Ui<Canvas> MakeCanvas(SceneObject& parent, std::string name, Camera& camera, int sortOrder = 0);
/// A canvas with a camera of its own, which sees nothing else and draws over the cameras of lower depth.
Ui<Canvas> MakeCanvas(SceneObject& parent, std::string name, float depth = 10);
/// The scene's toast, over everything but the developer's tools.
FloatingTextManager& MakeToast(SceneObject& parent);

} // namespace kit
} // namespace tussel
