/*
 * Defines the records that Encode and Decode in wire.h carry. Most requests build on RequestBase,
 * which says who is asking, and most replies on ResponseBase, which can bring item totals and
 * events along with the actual answer. Replies that concern a moment in time build on CurrentTime,
 * so they also tell the backend's time. The login request, the refusal bodies and most of the
 * matchmaking records stand apart from these bases. Each struct is followed by a list of its
 * fields, which must be kept in step with its members.
 */
#pragma once

/// The bodies of the backend's requests and replies. backend/protocol/wire.h turns them into JSON and back.

#include "backend/protocol/values.h"
#include "base/json.h"

#include <map>

namespace tussel {

using KeyValueData = std::map<std::string, std::string>;

// The default of MMQueueResponse::battleId, so a reply without that member reads as no battle yet.
inline constexpr std::int32_t NO_BATTLE = -1;

struct RequestBase {
    OrvaneUID playerId;
    SessionID sessionId;
    Protocol::Key key;
};
TUSSEL_FIELDS(RequestBase, playerId, sessionId, key)

/// Any reply of the game API can carry new item totals and events.
struct ResponseBase {
    // Not optional itself, but the item list inside it is, so a reply can leave the items out.
    Protocol::Inventory itemChanges;
    std::optional<std::vector<EventInfo>> events;
    SessionID sessionId;
};
TUSSEL_FIELDS(ResponseBase, itemChanges, events, sessionId)

struct CurrentTime : ResponseBase {
    // Lets the receiver measure the times in derived replies against the backend's clock instead
    // of the device's.
    UtcTime currentUTC;
};
TUSSEL_DERIVED_FIELDS(CurrentTime, ResponseBase, currentUTC)

// Signing in

struct LoginRequest {
    // No RequestBase here, as there is no session before the login. The playerId is a plain
    // string, whereas RequestBase has an OrvaneUID, a record with an id member, so the two differ
    // in JSON.
    std::string accessToken;
    std::string playerId;
    std::string clientVersion;
    std::int64_t clientSerialVersion = 0;
};
TUSSEL_FIELDS(LoginRequest, accessToken, playerId, clientVersion, clientSerialVersion)

struct LoginResponse : CurrentTime {
    // Together with the inherited sessionId this has the same types as the fields that RequestBase
    // asks for in later requests.
    Protocol::Key key;
    // Kept as a JSON tree, so this record does not fix the shape of the configuration.
    Json configs;
    User user;
    std::int32_t userId = 0;
};
TUSSEL_DERIVED_FIELDS(LoginResponse, CurrentTime, key, configs, user, userId)

/// The body of an UPGRADE_REQUIRED reply.
struct MinversionResponse {
    // Has no ResponseBase, so don't expect a session, items or events in a refusal. The same holds
    // for DisabledResponse.
    std::string message;
};
TUSSEL_FIELDS(MinversionResponse, message)

/// The body of an IN_MAINTENANCE reply.
struct DisabledResponse {
    std::string message;
    UtcTime eta;
};
TUSSEL_FIELDS(DisabledResponse, message, eta)

// The player

struct EventsSeenRequest : RequestBase {
    std::vector<EventInfo> events;
};
TUSSEL_DERIVED_FIELDS(EventsSeenRequest, RequestBase, events)

struct SetNameRequest : RequestBase {
    std::string name;
};
TUSSEL_DERIVED_FIELDS(SetNameRequest, RequestBase, name)

struct SetNameResponse : ResponseBase {
    std::string newName;
};
TUSSEL_DERIVED_FIELDS(SetNameResponse, ResponseBase, newName)

struct SetAvatarRequest : RequestBase {
    // The default 0 is not a valid choice, since avatars count from 1.
    std::int16_t avatar = 0;
};
TUSSEL_DERIVED_FIELDS(SetAvatarRequest, RequestBase, avatar)

struct GetDataRequest : RequestBase {
    std::vector<std::string> keys;
};
TUSSEL_DERIVED_FIELDS(GetDataRequest, RequestBase, keys)

struct GetDataResponse : ResponseBase {
    // Optional, so that an absent map can be told from an empty one.
    std::optional<KeyValueData> data;
};
TUSSEL_DERIVED_FIELDS(GetDataResponse, ResponseBase, data)

struct SetDataRequest : RequestBase {
    KeyValueData data;
};
TUSSEL_DERIVED_FIELDS(SetDataRequest, RequestBase, data)

struct SetDataResponse : ResponseBase {
    std::int32_t updatedCount = 0;
};
TUSSEL_DERIVED_FIELDS(SetDataResponse, ResponseBase, updatedCount)

struct LeaderboardResponse : ResponseBase {
    LeaderboardInfo own;
    std::optional<std::vector<LeaderboardInfo>> entries;
};
TUSSEL_DERIVED_FIELDS(LeaderboardResponse, ResponseBase, own, entries)

// The store

struct PurchaseRequest : RequestBase {
    // The value of each item is the amount bought, and in payments the amount paid, not a total.
    ItemList items;
    ItemList payments;
};
TUSSEL_DERIVED_FIELDS(PurchaseRequest, RequestBase, items, payments)

struct ItemlistRequest : RequestBase {
    ItemList items;
};
TUSSEL_DERIVED_FIELDS(ItemlistRequest, RequestBase, items)

/// What the player received.
struct ItemsResponse : ResponseBase {
    // Amounts, whereas itemChanges in the base holds totals. A player with 40 of an item who
    // receives 10 more would find 10 here and 50 there.
    std::optional<ItemList> items;
};
TUSSEL_DERIVED_FIELDS(ItemsResponse, ResponseBase, items)

struct AvailableResponse : CurrentTime {
    // The wait left is availableUTC minus the inherited currentUTC, which needs no trust in the
    // device's clock.
    UtcTime availableUTC;
};
TUSSEL_DERIVED_FIELDS(AvailableResponse, CurrentTime, availableUTC)

// Battles

struct BattleRequest : RequestBase {
    std::int32_t battleId = 0;
};
TUSSEL_DERIVED_FIELDS(BattleRequest, RequestBase, battleId)

struct BattleResultStoreRequest : BattleRequest {
    // Empty braces give Win, the first enumerator, so a sender must set the outcome explicitly.
    BattleOutcome outcome{};
};
TUSSEL_DERIVED_FIELDS(BattleResultStoreRequest, BattleRequest, outcome)

struct BattleQueryResultsResponse : ResponseBase {
    std::optional<std::vector<BattlePlayerResult>> results;
};
TUSSEL_DERIVED_FIELDS(BattleQueryResultsResponse, ResponseBase, results)

struct PendingRewardsResponse : ResponseBase {
    std::vector<std::int32_t> battleIds;
};
TUSSEL_DERIVED_FIELDS(PendingRewardsResponse, ResponseBase, battleIds)

struct KeycapTimeoutResponse : CurrentTime {
    std::vector<KeycapTimeout> times;
};
TUSSEL_DERIVED_FIELDS(KeycapTimeoutResponse, CurrentTime, times)

// The queue of the game API

struct BattleQueueRequest : RequestBase {
    BattleType type{};
    std::int16_t character = 0;
};
TUSSEL_DERIVED_FIELDS(BattleQueueRequest, RequestBase, type, character)

struct BattleStartRequest : RequestBase {
    BattleType type{};
    bool forced = false;
};
TUSSEL_DERIVED_FIELDS(BattleStartRequest, RequestBase, type, forced)

struct BattleStartResponse : ResponseBase {
    // Look at this before battleId, whose default here is 0 and not NO_BATTLE.
    bool started = false;
    std::int32_t battleId = 0;
    std::vector<BattleQueueInfo> players;
};
TUSSEL_DERIVED_FIELDS(BattleStartResponse, ResponseBase, started, battleId, players)

// The queue of the matchmaking service

struct MMJoinResponse {
    // The queue and cancel requests below have a battleKey too.
    std::int32_t battleKey = 0;
};
TUSSEL_FIELDS(MMJoinResponse, battleKey)

struct MMQueueRequest {
    // Spelled sessionID here but sessionId in MMCancelRequest. Member names are the JSON names,
    // which are case-sensitive, so don't align them.
    SessionID sessionID;
    std::int32_t battleKey = 0;
    bool forced = false;
};
TUSSEL_FIELDS(MMQueueRequest, sessionID, battleKey, forced)

struct MMQueueResponse {
    std::int32_t queueCount = 0;
    std::int32_t expectedTimeLeft = 0;
    BattleType type{};
    std::int32_t battleId = NO_BATTLE;
    std::vector<BattleQueueInfo> players;
};
TUSSEL_FIELDS(MMQueueResponse, queueCount, expectedTimeLeft, type, battleId, players)

struct MMCancelRequest {
    SessionID sessionId;
    std::int32_t battleKey = 0;
};
TUSSEL_FIELDS(MMCancelRequest, sessionId, battleKey)

// Messages that have the shape of another

using BattleQueryResultsRequest = BattleRequest;
using BattleGetRewardsRequest = BattleRequest;
using MMJoinRequest = BattleQueueRequest;
using BattleResultStoreResponse = ResponseBase;
using BattleQueueResponse = ResponseBase;
using BattleGetRewardsResponse = ItemsResponse;
using PurchaseResponse = ItemsResponse;
using GachaResponse = ItemsResponse;

} // namespace tussel
