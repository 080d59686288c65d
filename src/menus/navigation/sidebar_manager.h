#pragma once

/// The main menu's sidebar: the column of tabs beside the sidebar pages, with a badge on the events tab while a link
/// is unseen, on the characters tab while a character or item is new, and on the shop's while a free box is ready. It
/// widens itself once, when it starts, by the notch on the left of the screen.

#include "engine/scene/math.h"
#include "engine/scene/scene_object.h"
#include "menus/notifications/new_notification_manager.h"

namespace tussel {

class EventsPage;
class ShopPage;
class RectTransform;

class SidebarManager final : public Component, public INotification {
public:
    WeakHandle<EventsPage> EventsPageSource;
    WeakHandle<ShopPage> ShopPageSource;
    WeakHandle<SceneObject> GrindelerNotification;
    WeakHandle<SceneObject> EventsNotification;
    WeakHandle<SceneObject> ShopNotification;

    void UpdateNotification() override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ApplySafeArea(Rect safeArea);

    WeakHandle<RectTransform> m_rect;
    Vector2 m_originalSize;
    Rect m_lastSafeArea{};
};

} // namespace tussel
