#pragma once

/// The events page: a fixed set of links to outside web pages. Each link carries a badge until it has been opened
/// once on this device; the seen ids are the setting "SeenEvents", joined by ",", so an id never holds a comma.

#include "app/pages/main_menu_page.h"

#include <span>

namespace tussel {

class EventsButton final : public Component {
public:
    std::string Url;
    std::string EventUid;
    WeakHandle<SceneObject> Notification;
    /// Without it the button never counts as unseen and its badge is left alone.
    bool CanShowNotification = true;

    /// Shows the badge exactly while the link is unseen, and returns whether it is.
    bool UpdateNotification(std::span<const std::string> seenEvents) const;
    void OnClick() const;
};

class EventsPage final : public MainMenuPage {
public:
    std::vector<WeakHandle<EventsButton>> EventsButtons;

    /// Refreshes every button's badge, and returns whether any link is unseen.
    bool UpdateNotifications() const;
};

/// One link of the page, as content/catalog/events.json lists it.
struct EventLink {
    std::string Id;
    std::string Url;
    std::string Title;
    std::string Text;
    std::string Picture;
};

std::vector<EventLink> LoadEventLinks();

} // namespace tussel
