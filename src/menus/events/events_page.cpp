/*
 * Loads the event links from the catalog and works out which of them still need a badge.
 * EventsPage reads the stored ids once per refresh and hands the same list to its buttons, which
 * look for their own EventUid in it. A press opens the link and reports the id to
 * NewNotificationManager.
 */
#include "menus/events/events_page.h"

#include "app/session/orvane_session.h"
#include "app/state/user_settings.h"
#include "base/text.h"
#include "engine/host/system_links.h"
#include "menus/catalog/catalog_json.h"
#include "menus/notifications/new_notification_manager.h"

namespace tussel {

TUSSEL_FIELDS(EventLink, Id, Url, Title, Text, Picture)

bool EventsButton::UpdateNotification(std::span<const std::string> seenEvents) const {
    if (!CanShowNotification) {
        return false;
    }
    const bool unseen = std::ranges::find(seenEvents, EventUid) == seenEvents.end();
    if (Notification) {
        // A button without a badge object still reports whether its link is unseen, so it counts
        // towards the page's result.
        Notification->SetActive(unseen);
    }
    return unseen;
}

void EventsButton::OnClick() const {
    const int matches = UserSettings::Get(Setting::MATCHES_PLAYED);
    OrvaneSession::SendAnalytics(EventUid + " opened", {{"Matches played", std::to_string(matches)}});
    SystemLinks::Current().Open(Url);
    NewNotificationManager::GetInstance().EventsButtonPressed(EventUid);
}

bool EventsPage::UpdateNotifications() const {
    const std::string seenEvents = UserSettings::Get(Setting::SEEN_EVENTS);
    std::vector<std::string> seen;
    for (const std::string_view id : Split(seenEvents, ',')) {
        seen.emplace_back(id);
    }
    bool anyUnseen = false;
    for (const WeakHandle<EventsButton>& button : EventsButtons) {
        // The loop goes on after the first unseen link, since this call also switches the badge;
        // stopping early would leave later badges out of date.
        if (button && button->UpdateNotification(seen)) {
            anyUnseen = true;
        }
    }
    return anyUnseen;
}

std::vector<EventLink> LoadEventLinks() {
    const Path file = CatalogFile("events.json");
    auto links = LoadJsonFile<std::vector<EventLink>>(file);
    for (const EventLink& link : links) {
        // An id such as "a,b" would come back from the setting as "a" and "b" and match neither,
        // so its badge would stay on. One bad id fails the whole load.
        if (link.Id.empty() || link.Id.find(',') != std::string::npos) {
            throw JsonError(file.string() + ": Id: needs to be a text without commas, not \"" + link.Id + "\"");
        }
    }
    return links;
}

} // namespace tussel
