/*
 * Finds what lies under a point and which texts can be read, without drawing. Both searches start
 * from the same list of shown graphics, front first, and share one test for what stops a touch.
 * HitTest returns the graphics that pass it, and VisibleTexts uses it to tell whether something in
 * front covers a label.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/label.h"

namespace tussel {
namespace {

constexpr float FAINTEST_TEXT = 0.05f;

// Canvases and their graphics are gathered back to front, so one reversal of the whole list puts
// both in order.
std::vector<ShownGraphic> GraphicsFrontFirst() {
    std::vector<ShownGraphic> graphics;
    for (const Canvas* canvas : Canvas::ShownBackToFront()) {
        canvas->Collect(graphics);
    }
    std::reverse(graphics.begin(), graphics.end());
    return graphics;
}

// The clip is tested in pixels, but the rectangle in the graphic's own space, so the point is
// taken back through the transform first.
bool Blocks(const ShownGraphic& shown, Vector2 point) {
    return shown.Source->BlocksTouches && shown.Context.BlocksTouches && shown.Context.Clip.Contains(point) &&
           shown.Source->Area().LocalRect().Contains(shown.Context.ToScreen.Revert(point));
}

// Only the frontmost blocker counts. If it shares the label's nearest PointerHandler, a touch
// still reaches the same control, so the label is not covered. A label without a handler is
// covered by any blocker.
bool IsCovered(const Label& label, Vector2 point, std::span<const ShownGraphic> inFront) {
    const auto blocker = std::ranges::find_if(inFront, [&](const ShownGraphic& shown) { return Blocks(shown, point); });
    if (blocker == inFront.end()) {
        return false;
    }
    const auto* control = label.Owner().FindInParents<PointerHandler>();
    return !control || control != blocker->Source->Owner().FindInParents<PointerHandler>();
}

} // namespace

std::vector<Graphic*> HitTest(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (const ShownGraphic& shown : GraphicsFrontFirst()) {
        if (Blocks(shown, screenPoint)) {
            hits.push_back(shown.Source);
        }
    }
    return hits;
}

std::vector<VisibleText> VisibleTexts() {
    const std::vector<ShownGraphic> graphics = GraphicsFrontFirst();
    std::vector<VisibleText> texts;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const UiContext& context = graphics[i].Context;
        const auto* label = dynamic_cast<const Label*>(graphics[i].Source);
        if (!label || context.Alpha * label->Tint.A < FAINTEST_TEXT) {
            continue;
        }
        const Rect area = Intersection(context.ToScreen.Bounds(label->TextRect()), context.Clip);
        if (HasArea(area)) {
            // The list runs front first, so the first `i` entries are what lies in front of this
            // label.
            texts.push_back({label->Format.Tags ? StripTags(label->Text) : label->Text, area,
                             IsCovered(*label, area.Center(), std::span(graphics).first(i))});
        }
    }
    return texts;
}

} // namespace tussel
