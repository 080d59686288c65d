/*
 * Turns the screen's free area, in pixels, into anchors for the panel. Refresh adjusts the area by
 * the options and applies it only when something differs from what was last applied.
 */
#include "menus/widgets/safe_area_inset.h"

#include "base/log.h"
#include "engine/ui/canvas.h"

namespace tussel {

void SafeAreaInset::Refresh() {
    const Rect area = ModifySafeArea(GetSafeArea());
    // Anchors are fractions of the screen, so the same area on a screen of another size needs new
    // ones.
    if (area != m_lastSafeArea || Screen::Size() != m_lastScreenSize) {
        ApplySafeArea(area);
    }
}

Rect SafeAreaInset::ModifySafeArea(Rect area) const {
    if (Sidebar) {
        // The rectangle's width is in canvas units: 100 at a scale factor of 2 is 200 pixels.
        const float width = Sidebar->Width() * Canvas::Of(Sidebar->Owner()).ScaleFactor();
        area.Min.x = width;
        area.Size.x -= width;
    }
    if (FakeFullHeightSafeArea) {
        area.Min.y = 0;
        area.Size.y = Screen::Size().y;
    }
    if (RemoveLeftSideArea) {
        // The right edge stays put: from x 40 and width 900 to x 0 and width 940.
        area.Size.x += std::exchange(area.Min.x, 0.0f);
    }
    if (RemoveRightSideArea) {
        area.Size.x = Screen::Size().x - area.Min.x;
    }
    return area;
}

void SafeAreaInset::ApplySafeArea(Rect area) {
    const Vector2 screen = Screen::Size();
    // Stored before the callbacks run, so that a listener that calls Refresh does not apply the
    // same area again.
    m_lastSafeArea = area;
    m_lastScreenSize = screen;
    Area().SetAnchors(area.Min / screen, area.Max() / screen);
    if (EnableDebugPrinting) {
        Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().Name,
                  area.Min.x, area.Min.y, area.Size.x, area.Size.y, screen.x, screen.y);
    }
    SafeAreaChanged.Invoke();
}

// A phone's screen never changes, but a window is resized.
void SafeAreaInset::OnUpdate() {
    // Only the size is watched here; after a change of an option, Refresh has to be called.
    if (Screen::Size() != m_lastScreenSize) {
        Refresh();
    }
}

} // namespace tussel
