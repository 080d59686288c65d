#pragma once

#include "base/callback_list.h"
#include "engine/input/screen.h"
#include "engine/ui/ui_element.h"

namespace tussel {

namespace ScreenSafeArea {
using Screen::SafeArea;
inline Vector2 ScreenSize() {
    return Screen::Size();
}
} // namespace ScreenSafeArea

/// Anchors its panel, a child of something that covers the screen, to the part that notches leave free.
/// It does so when it starts, when asked, and when the screen changes.
class SafeAreaInset final : public UiElement {
public:
    bool EnableDebugPrinting = false;
    // The options, in the order in which they apply.
    /// When set, the area starts to the right of this rectangle's width.
    WeakHandle<RectTransform> Sidebar;
    bool FakeFullHeightSafeArea = false;
    bool RemoveLeftSideArea = false;
    bool RemoveRightSideArea = false;
    /// After a new area was applied; this is where pages hear of it.
    CallbackList<> SafeAreaChanged;

    /// Applies the area, if it is another than last time.
    void Refresh();
    // All in pixels.
    static Rect GetSafeArea() { return ScreenSafeArea::SafeArea(); }
    Rect ModifySafeArea(Rect area) const;
    void ApplySafeArea(Rect area);

private:
    void OnStart() override { Refresh(); }
    void OnUpdate() override;

    Rect m_lastSafeArea;
    Vector2 m_lastScreenSize;
};

} // namespace tussel
