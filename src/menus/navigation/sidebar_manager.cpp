/*
 * Refreshes the character and event badges when it is enabled or when the notification manager
 * calls UpdateNotification, and the shop badge each frame. OnStart records the designed size, from
 * which ApplySafeArea computes the width.
 */
#include "menus/navigation/sidebar_manager.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "menus/events/events_page.h"
#include "menus/shop/shop_page.h"

namespace tussel {

void SidebarManager::OnEnable() {
    NewNotificationManager::GetInstance().AddToNotificationList(*this);
    UpdateNotification();
}

void SidebarManager::OnDisable() {
    // Does without the badge when the manager is already gone, as can happen at shutdown.
    if (NewNotificationManager* badges = NewNotificationManager::TryGetInstance()) {
        badges->RemoveFromNotificationList(*this);
    }
}

// A box's timer runs out without any other news, so its badge is looked at every frame.
void SidebarManager::OnUpdate() {
    if (ShopNotification) {
        ShopNotification->SetActive(ShopPageSource && ShopPageSource->HasFreeActiveGachaBox());
    }
}

void SidebarManager::UpdateNotification() {
    if (GrindelerNotification) {
        const NewNotificationManager* badges = NewNotificationManager::TryGetInstance();
        GrindelerNotification->SetActive(badges && badges->HasNewCharactersOrItems());
    }
    // Asked outside the check below, so the events page updates its notifications even when no
    // badge is set.
    const bool unseenEvents = EventsPageSource && EventsPageSource->UpdateNotifications();
    if (EventsNotification) {
        EventsNotification->SetActive(unseenEvents);
    }
}

void SidebarManager::OnStart() {
    m_rect = Owner().Get<RectTransform>();
    m_originalSize = m_rect->Size();
    ApplySafeArea(Screen::SafeArea());
}

void SidebarManager::ApplySafeArea(Rect safeArea) {
    if (safeArea.Min == m_lastSafeArea.Min && safeArea.Size == m_lastSafeArea.Size) {
        return;
    }
    m_lastSafeArea = safeArea;
    // Starts from the designed size again, so that insets don't add up over several calls.
    m_rect->SetSize(m_originalSize);
    // The inset is in pixels, and the canvas scales them.
    const float inset = safeArea.Min.x / Canvas::Of(Owner()).ScaleFactor();
    m_rect->SetSize({m_rect->Width() + inset, m_originalSize.y});
}

} // namespace tussel
