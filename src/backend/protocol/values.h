#pragma once

/// The values that the backend's requests and replies are made of. Field names are those on the wire, and a list is
/// optional wherever an absent one means something else than an empty one.

#include "base/battle_type.h"
#include "base/fields.h"
#include "base/time.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tussel {

enum class BattleOutcome { Win, Lose, Draw, LastValue };
TUSSEL_ENUM_NAMES(BattleOutcome, Win, Lose, Draw)

enum class EventType { Tierprogress = 1, Serverinfo = 2, LastValue = 3 };
TUSSEL_ENUM_NAMES(EventType, Tierprogress, Serverinfo)

/// The player's id at the publisher.
struct OrvaneUID {
    std::string id;

    /// The backend fills empty seats with players whose ids start so.
    static constexpr std::string_view BOT_PREFIX = "bot";
    bool IsBot() const { return id.starts_with(BOT_PREFIX); }

    auto operator<=>(const OrvaneUID&) const = default;
};
TUSSEL_FIELDS(OrvaneUID, id)

struct SessionID {
    std::int64_t id = 0;

    auto operator<=>(const SessionID&) const = default;
};
TUSSEL_FIELDS(SessionID, id)

struct ItemID {
    std::int64_t id = 0;
};
TUSSEL_FIELDS(ItemID, id)

struct ItemType {
    std::int16_t categoryId = 0;
    std::int16_t subCategoryId = 0;

    auto operator<=>(const ItemType&) const = default;
};
TUSSEL_FIELDS(ItemType, categoryId, subCategoryId)

struct Item;
using ItemList = std::vector<Item>;

namespace Protocol {

/// The session key.
struct Key {
    std::optional<std::string> key;
};
TUSSEL_FIELDS(Key, key)

struct Inventory {
    std::int32_t id = 0;
    std::optional<ItemList> items;
};
TUSSEL_FIELDS(Inventory, id, items)

} // namespace Protocol

struct Item {
    ItemID id;
    ItemType type;
    /// In an inventory the total held; elsewhere the amount bought, paid or received.
    std::int64_t value = 0;
    Protocol::Inventory subInventory;
    bool seen = false;
};
TUSSEL_FIELDS(Item, id, type, value, subInventory, seen)

struct User {
    OrvaneUID uid;
    std::string userName;
    std::int16_t tier = 0;
    /// Counts from 1.
    std::int16_t avatar = 0;
};
TUSSEL_FIELDS(User, uid, userName, tier, avatar)

struct LeaderboardInfo {
    User user;
    std::int64_t trophycount = 0;
    std::int32_t place = 0;
};
TUSSEL_FIELDS(LeaderboardInfo, user, trophycount, place)

struct BattleQueueInfo {
    User user;
    /// The character item's subcategory id.
    std::int16_t character = 0;
    std::int32_t characterLevel = 0;
    std::int16_t team = 0;
    std::int16_t number = 0;
};
TUSSEL_FIELDS(BattleQueueInfo, user, character, characterLevel, team, number)

struct BattlePlayerResult {
    OrvaneUID uid;
    BattleOutcome outcome{};
};
TUSSEL_FIELDS(BattlePlayerResult, uid, outcome)

struct KeycapTimeout {
    BattleType type{};
    UtcTime resetTime;
};
TUSSEL_FIELDS(KeycapTimeout, type, resetTime)

struct EventInfo {
    std::int64_t eventId = 0;
    EventType type{};
    std::optional<std::string> maybeMessage;
    std::optional<std::int64_t> maybeValue;
    UtcTime created;
    bool persistent = false;
};
TUSSEL_FIELDS(EventInfo, eventId, type, maybeMessage, maybeValue, created, persistent)

// Short forms for logs.
std::string ToString(const OrvaneUID& uid);
std::string ToString(const ItemType& type);
std::string ToString(const Item& item);
std::string ToString(const BattleQueueInfo& player);
std::string ToString(const KeycapTimeout& timeout);
std::string ToString(const EventInfo& event);

} // namespace tussel
