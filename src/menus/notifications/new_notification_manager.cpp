/*
 * Keeps the sets of characters and items that bear a badge and refreshes the registered widgets
 * when those sets change. The sets are rebuilt from the inventory's Seen flags on attaching and on
 * inventory updates while a session exists; in between, ids can be added and removed by hand. A
 * removal erases the id first and then asks the backend to mark it seen, and a failure puts the id
 * back. Opened event links take another path, through a comma-separated user setting, but end in
 * the same widget refresh.
 */
#include "menus/notifications/new_notification_manager.h"

#include "app/session/orvane_session.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "menus/catalog/item_catalog.h"

#include <stdexcept>

namespace tussel {
namespace {

// Applied before the catalog lookup, so unseen entries of other categories are passed over
// silently instead of being logged as unresolved.
bool MayBeNew(int category) {
    return category == 100 || category == 200 || category == 202;
}

} // namespace

NewNotificationManager& NewNotificationManager::GetInstance() {
    // A manager whose owner is already being destroyed is not handed out; a fresh one is made in
    // the current scene and takes its place in OnAttach.
    if (NewNotificationManager* existing = Instance(); existing && !existing->Owner().IsBeingDestroyed()) {
        return *existing;
    }
    return World::Current().Scene().AddChild("NewNotificationManager").Add<NewNotificationManager>();
}

void NewNotificationManager::OnAttach() {
    BecomeInstance();
    m_inventoryUpdates = MetaGameConfig::Instance().Inventory.OnUpdated.Add([this] { OnInventoryUpdated(); });
    // Run once by hand, since the subscription reports only later updates and the inventory may
    // already be filled.
    OnInventoryUpdated();
}

void NewNotificationManager::AddToNotificationList(INotification& widget) {
    if (std::ranges::find(m_notificationItems, &widget) == m_notificationItems.end()) {
        m_notificationItems.push_back(&widget);
    }
}

void NewNotificationManager::RemoveFromNotificationList(INotification& widget) {
    std::erase(m_notificationItems, &widget);
}

void NewNotificationManager::AddNewCharacter(std::string_view uniqueId) {
    // emplace reports whether the id was really added, so a duplicate causes no widget refresh.
    if (m_newCharacters.emplace(uniqueId).second) {
        NewObjectListModified();
    }
}

void NewNotificationManager::AddNewItem(std::string_view uniqueId) {
    if (m_newItems.emplace(uniqueId).second) {
        NewObjectListModified();
    }
}

void NewNotificationManager::RemoveCharacter(std::string_view uniqueId) {
    Remove(m_newCharacters, uniqueId);
}

void NewNotificationManager::RemoveItem(std::string_view uniqueId) {
    Remove(m_newItems, uniqueId);
}

void NewNotificationManager::Remove(IdSet& set, std::string_view uniqueId) {
    const auto found = set.find(uniqueId);
    if (found == set.end()) {
        return;
    }
    const std::string id = *found; // NOLINT(performance-unnecessary-copy-initialization): erasing ends `found`.
    set.erase(found);
    // This can put the id back at once when the request cannot be made. The refresh therefore
    // comes after it, and the widgets see the final state of the set.
    SendItemRemoveNotification(id, set);
    NewObjectListModified();
}

bool NewNotificationManager::CharacterHasNewItems(std::string_view uniqueId, const ItemCatalog& catalog) const {
    const CharacterVisualData* character = catalog.TryToGetCharacter(uniqueId);
    if (!character) {
        return false;
    }
    const auto isNew = [this](const auto& item) { return IsNewItem(item.UniqueId); };
    return std::ranges::any_of(character->Weapons, isNew) || std::ranges::any_of(character->Hats, isNew);
}

void NewNotificationManager::EventsButtonPressed(const std::string& uid) {
    if (IsEventSeen(uid)) {
        return;
    }
    const std::string seen = UserSettings::Get(Setting::SEEN_EVENTS);
    // With "a,b" stored, opening "c" stores "a,b,c". The comma is the separator, so an id must not
    // contain one.
    UserSettings::Set(Setting::SEEN_EVENTS, seen.empty() ? uid : seen + "," + uid);
    NewObjectListModified();
}

bool NewNotificationManager::IsEventSeen(std::string_view uid) {
    const std::string seen = UserSettings::Get(Setting::SEEN_EVENTS);
    const auto opened = Split(seen, ',');
    // Whole pieces are compared, so "ev1" is not taken as seen because "ev10" is.
    return std::ranges::find(opened, uid) != opened.end();
}

void NewNotificationManager::OnInventoryUpdated() {
    // Returning before the sets are cleared leaves the present badges standing when there is no
    // session.
    if (!OrvaneSession::Instance()) {
        Log::Error("Session not initialized!");
        return;
    }
    m_newCharacters.clear();
    m_newItems.clear();
    const ItemCatalog& catalog = ItemCatalog::Current();
    for (const auto& [name, item] : MetaGameConfig::Instance().Inventory.AllItems()) {
        if (item.Seen || !MayBeNew(item.ServerItem.type.categoryId)) {
            continue;
        }
        const DataObject* entry = catalog.GetDataObjectByUniqueID(name);
        if (!entry) {
            Log::Error("Unable to resolve item with id \"{}\".", name);
        } else if (dynamic_cast<const CharacterVisualData*>(entry)) {
            // The catalog's UniqueId is stored, not the inventory name, because the two can
            // differ. SendItemRemoveNotification turns it back with GetInventoryId.
            m_newCharacters.insert(entry->UniqueId);
        } else if (dynamic_cast<const WeaponData*>(entry) || dynamic_cast<const HatData*>(entry)) {
            m_newItems.insert(entry->UniqueId);
        }
    }
    NewObjectListModified();
}

void NewNotificationManager::SendItemRemoveNotification(const std::string& uniqueId, IdSet& from) {
    // Holds a reference to one of the manager's own sets, which is touched only after the weak
    // handle shows that the manager still lives.
    const auto restore = [handle = WeakHandle(*this), &from, uniqueId] {
        if (handle) {
            from.insert(uniqueId);
        }
    };
    const NetClient::Inventory::Item* held = nullptr;
    try {
        if (!OrvaneSession::Instance()) {
            throw std::runtime_error("No active session!");
        }
        const DataObject* entry = ItemCatalog::Current().GetDataObjectByUniqueID(uniqueId);
        if (!entry) {
            throw std::invalid_argument(fmt::format("Invalid unique id \"{}\".", uniqueId));
        }
        held = MetaGameConfig::Instance().Inventory.TryGetItem(entry->GetInventoryId());
        if (!held) {
            throw std::invalid_argument(
                fmt::format("Item with id \"{}\" was not found in the inventory.", entry->GetInventoryId()));
        }
    } catch (const std::exception& error) {
        Log::Exception(error, "NewNotificationManager");
        // No refresh is needed here, because Remove does one as soon as this returns. The late
        // answer below has no such caller and must refresh the widgets itself.
        restore();
        return;
    }
    MetaGameClient::Instance().SendSetSeenRequest({held->ServerItem}, *this, [this, restore](bool success) {
        if (!success) {
            restore();
            NewObjectListModified();
        }
    });
}

void NewNotificationManager::NewObjectListModified() {
    // A widget may unregister itself while it refreshes.
    for (INotification* widget : std::vector(m_notificationItems)) {
        // The copy may hold a widget that an earlier one has unregistered, perhaps because it is
        // gone, so the pointer is looked up in the live list before it is used.
        if (std::ranges::find(m_notificationItems, widget) != m_notificationItems.end()) {
            widget->UpdateNotification();
        }
    }
}

} // namespace tussel
