/*
 * Lays out trees of interface elements and draws them over a camera's picture. LayOut fits a
 * canvas to the screen and settles its elements. Drawing walks the tree into a flat list of
 * graphics, back to front, along with the context that applies to each, and sends those that may
 * show to one batch. Canvases find one another through a list kept per world, so the hindmost can
 * draw for those that share its camera. Graphics are placed by ToScreen, not by the pose
 * FaceCamera gives the canvas in the world.
 */
#include "engine/ui/canvas.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/pointer_router.h"
#include "engine/ui/draw/ui_batch.h"

#include <stdexcept>

namespace tussel {
namespace {

/// How far a graphic may draw beyond its rectangle (outlines, overflowing text), as a share of the screen's height.
constexpr float OVERHANG = 0.25f;

struct CanvasList {
    /// In the order made.
    std::vector<WeakHandle<Canvas>> All;
    std::vector<ShownGraphic> ToDraw;
};

PlaneTransform ToParent(const SceneObject& object) {
    const Vector3 scale = object.LocalScale();
    const Quaternion rotation = object.LocalRotation();
    return {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0), object.LocalPosition()};
}

/// Calls visit(element) for the object's enabled elements.
template <class Visit> void ForEachElement(const RectTransform* rect, Visit visit) {
    for (std::size_t i = 0; rect && i < rect->Elements().size(); ++i) {
        if (UiElement* element = rect->Elements()[i].Get(); element && element->IsActiveAndEnabled()) {
            visit(*element);
        }
    }
}

/// Calls visit(child, its rectangle or null) for the active children. One that is a canvas is a tree of its own.
template <class Visit> void ForEachChild(const SceneObject& object, Visit visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.IsActiveInScene()) {
            continue;
        }
        const auto* rect = child.Find<RectTransform>();
        bool isCanvas = false;
        // Disabled elements are not asked, so what lies under a disabled canvas counts as part of
        // the tree around it.
        ForEachElement(rect, [&](const UiElement& element) { isCanvas |= element.IsCanvas(); });
        if (!isCanvas) {
            visit(child, rect);
        }
    }
}

void CollectTree(const SceneObject& object, const RectTransform* rect, UiContext context,
                 std::vector<ShownGraphic>& graphics) {
    // Influences come before graphics, so a graphic gets them whatever its place among the
    // elements. The context is a copy, which keeps them from siblings and parents.
    ForEachElement(rect, [&](const UiElement& element) { element.Influence(context); });
    ForEachElement(rect, [&](UiElement& element) {
        if (Graphic* graphic = element.AsGraphic()) {
            graphics.push_back({graphic, context});
            // Set on the stored copy, so children do not inherit a graphic's own greyness.
            graphics.back().Context.Grayscale |= graphic->Grayscale;
        }
    });
    ForEachChild(object, [&](const SceneObject& child, const RectTransform* childRect) {
        UiContext inner = context;
        inner.ToScreen = context.ToScreen * ToParent(child);
        CollectTree(child, childRect, inner, graphics);
    });
}

void SettleTree(const SceneObject& object, const RectTransform* rect) {
    // Children settle before the object's own elements, so these can go by the settled result.
    ForEachChild(object, SettleTree);
    ForEachElement(rect, [](UiElement& element) { element.Settle(); });
}

bool MayShow(const ShownGraphic& shown) {
    const UiContext& context = shown.Context;
    const Rect bounds = context.ToScreen.Bounds(shown.Source->Area().LocalRect());
    const float overhang = OVERHANG * Screen::Size().y;
    // On a screen 1080 high, the bounds grow by 270 on each side before they are tested against
    // the clip.
    return context.Alpha * shown.Source->Tint.A > 0 && HasArea(context.Clip) &&
           HasArea(Intersection({bounds.Min - overhang, bounds.Size + 2 * overhang}, context.Clip));
}

} // namespace

Canvas& Canvas::Of(const SceneObject& object) {
    auto* canvas = object.FindInParents<Canvas>();
    if (!canvas) {
        throw std::logic_error("'" + object.Name + "' is not on a canvas.");
    }
    return *canvas;
}

PlaneTransform Canvas::ToScreen(const SceneObject& object) {
    const Canvas& canvas = Of(object);
    PlaneTransform toCanvas;
    // Stops below the canvas's own object, whose pose is replaced by the scale and a shift to the
    // middle of the screen. At 1920 by 1080 and scale 1, a direct child at (100, 50) lands at
    // (1060, 590).
    for (const SceneObject* step = &object; step != &canvas.Owner(); step = step->Parent()) {
        toCanvas = ToParent(*step) * toCanvas;
    }
    const float scale = canvas.ScaleFactor();
    return PlaneTransform{{scale, 0}, {0, scale}, Screen::Size() / 2.0f} * toCanvas;
}

std::vector<Canvas*> Canvas::EnabledBackToFront() {
    std::vector<Canvas*> canvases;
    for (const WeakHandle<Canvas>& canvas : WorldLocal<CanvasList>().All) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->ViewCamera) {
            canvases.push_back(canvas.Get());
        }
    }
    // Camera depth decides before sort order. The sort must be stable so that ties stay in the
    // order made.
    std::ranges::stable_sort(
        canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->ViewCamera->Depth, canvas->SortOrder); });
    return canvases;
}

std::vector<Canvas*> Canvas::ShownBackToFront() {
    std::vector<Canvas*> canvases = EnabledBackToFront();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->ViewCamera->IsActiveAndEnabled(); });
    return canvases;
}

float Canvas::ScaleFactor() const {
    // The smaller ratio lets the whole reference size fit: 1920 by 1080 on a screen of 960 by 1080
    // gives 0.5. A screen of no size counts as one pixel, because LayOut divides by the result.
    const Vector2 ratio = glm::max(Screen::Size(), 1.0f) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::Collect(std::vector<ShownGraphic>& graphics) const {
    CollectTree(Owner(), &Area(), {.ToScreen = ToScreen(Owner()), .Clip = {Vector2(0), Screen::Size()}}, graphics);
}

void Canvas::LayOut() {
    // This comes first because FaceCamera divides by the height set here.
    Area().SetSizeDelta(Screen::Size() / ScaleFactor());
    FaceCamera();
    SettleTree(Owner(), &Area());
}

void Canvas::OnAttach() {
    UiElement::OnAttach();
    Area().SetSizeDelta(Screen::Size() / ScaleFactor());
    std::vector<WeakHandle<Canvas>>& all = WorldLocal<CanvasList>().All;
    std::erase(all, WeakHandle<Canvas>());
    all.emplace_back(this);
    WorldLocal<DeviceInput>();
    WorldLocal<PointerRouter>();
}

void Canvas::OnEnable() {
    FaceCamera();
}

void Canvas::OnDisable() {
    // The registered function holds `this`, so it must not stay behind. FaceCamera adds it again
    // on enabling.
    m_drawing.Reset();
}

void Canvas::FaceCamera() {
    if (!ViewCamera) {
        return;
    }
    if (!m_drawing) {
        m_drawing = ViewCamera->Overlays.Add([this] { DrawCameraCanvases(); });
    }
    const Vector2 pixels = ViewCamera->PixelSize();
    const Vector3 middle = ViewCamera->ScreenToWorld({pixels / 2.0f, PlaneDistance});
    const Vector3 top = ViewCamera->ScreenToWorld({pixels.x / 2, pixels.y, PlaneDistance});
    Owner().SetPosition(middle);
    Owner().SetRotation(ViewCamera->Owner().Rotation());
    // Twice the way from the middle to the top is the view's height at that distance. Dividing by
    // the canvas's height gives world units per canvas unit, and by the parent's scale makes that
    // local. A view 10 high and a canvas 1000 high give 0.01 under an unscaled parent.
    Owner().SetLocalScale(2 * Length(top - middle) / Area().Height() / Owner().Parent()->WorldScale());
}

// Each canvas of a camera is asked in turn. The hindmost draws them all, so that they come in order and in one batch.
void Canvas::DrawCameraCanvases() const {
    std::vector<Canvas*> canvases = EnabledBackToFront();
    std::erase_if(canvases, [this](const Canvas* canvas) { return canvas->ViewCamera != ViewCamera; });
    if (canvases.empty() || canvases.front() != this) {
        return;
    }
    std::vector<ShownGraphic>& graphics = WorldLocal<CanvasList>().ToDraw;
    graphics.clear();
    for (const Canvas* canvas : canvases) {
        canvas->Collect(graphics);
    }
    UiBatch& batch = WorldLocal<UiBatch>();
    // The whole batch begins with the scale of the hindmost canvas.
    batch.Begin(ScaleFactor());
    for (const ShownGraphic& shown : graphics) {
        if (MayShow(shown)) {
            batch.SetContext(shown.Context);
            shown.Source->Draw(batch);
        }
    }
    batch.Flush();
}

} // namespace tussel
