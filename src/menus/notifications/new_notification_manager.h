#pragma once

/// Badges on what the player holds but has not looked at yet. The sets follow the backend's seen flags at every
/// inventory update; a look removes a badge at once and tells the backend, and a refusal brings the badge back.
/// Event links are marked seen on this device only.

#include "base/subscription.h"
#include "engine/scene/singleton.h"

#include <set>

namespace tussel {

class ItemCatalog;

/// A widget that shows a badge, refreshed whenever the sets change.
class INotification {
public:
    virtual void UpdateNotification() = 0;

protected:
    ~INotification() = default;
};

class NewNotificationManager final : public Singleton<NewNotificationManager> {
public:
    using IdSet = std::set<std::string, std::less<>>;

    /// Made on an object of its own in the current scene when there is none.
    static NewNotificationManager& GetInstance();
    /// Never makes one: for widgets that leave while their scene is torn down.
    static NewNotificationManager* TryGetInstance() { return Instance(); }

    /// Once each.
    void AddToNotificationList(INotification& widget);
    void RemoveFromNotificationList(INotification& widget);

    /// Until the next inventory update, which goes by the backend's flags again.
    void AddNewCharacter(std::string_view uniqueId);
    void AddNewItem(std::string_view uniqueId);
    /// The player has looked at it. Nothing when it bears no badge.
    void RemoveCharacter(std::string_view uniqueId);
    void RemoveItem(std::string_view uniqueId);

    bool IsNewCharacter(std::string_view uniqueId) const { return m_newCharacters.contains(uniqueId); }
    bool IsNewItem(std::string_view uniqueId) const { return m_newItems.contains(uniqueId); }
    bool HasNewCharacters() const { return !m_newCharacters.empty(); }
    bool HasNewItems() const { return !m_newItems.empty(); }
    bool HasNewCharactersOrItems() const { return HasNewCharacters() || HasNewItems(); }
    const IdSet& GetNewCharacters() const { return m_newCharacters; }
    const IdSet& GetNewItems() const { return m_newItems; }
    /// A weapon or hat of that character bears a badge.
    bool CharacterHasNewItems(std::string_view uniqueId, const ItemCatalog& catalog) const;

    /// Marks an event link opened, in the settings.
    void EventsButtonPressed(const std::string& uid);
    static bool IsEventSeen(std::string_view uid);

    void OnInventoryUpdated();

private:
    void OnAttach() override;

    void Remove(IdSet& set, std::string_view uniqueId);
    void SendItemRemoveNotification(const std::string& uniqueId, IdSet& from);
    void NewObjectListModified();

    std::vector<INotification*> m_notificationItems;
    IdSet m_newCharacters;
    IdSet m_newItems;
    /// Ends with the manager; the store outlives every scene.
    Subscription m_inventoryUpdates;
};

} // namespace tussel
