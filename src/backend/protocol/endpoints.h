/*
 * Fixes the strings and numbers that client and backend must share to understand each other: two
 * path prefixes, the endpoint names that go with each, and the status codes of replies. A request
 * path is a prefix and an endpoint joined by slashes, so "api" and "Battle/join" give
 * "/api/Battle/join". The constants hold no slash at either end, so the code that joins them has
 * to add it.
 */
#pragma once

/// Where the backend's requests go (a POST of JSON to "/<prefix>/<endpoint>"), and the statuses that mean something.

#include <string_view>

namespace tussel::Protocol {

inline constexpr std::string_view GAME_API_PREFIX = "api";

// The path words don't always follow the constant's name, so go by the string when matching a
// request to its handler.
inline constexpr std::string_view BattleStoreResultEndpoint = "Battle/post-battle";
inline constexpr std::string_view BattleQueryResultEndpoint = "Battle/result";
inline constexpr std::string_view BattleRewardsEndpoint = "Battle/rewards";
inline constexpr std::string_view BattleKeycapTimeoutsEndpoint = "Battle/KeycapTimeouts";
inline constexpr std::string_view BattlePendingRewardsEndpoint = "Battle/PendingRewards";
inline constexpr std::string_view BattleJoinEndpoint = "Battle/join";
inline constexpr std::string_view BattleStartEndpoint = "Battle/start";
inline constexpr std::string_view BattleCancelEndpoint = "Battle/cancel";
// Differs from SetSeenEndpoint ("Store/SetSeen") in its first part alone, and both are plain
// string_views, so a mix-up still compiles.
inline constexpr std::string_view EventSetSeenEndpoint = "Event/SetSeen";
inline constexpr std::string_view LoginEndpoint = "Login";
inline constexpr std::string_view DebugLoginEndpoint = "Login/debug";
inline constexpr std::string_view SetNameEndpoint = "Player/SetName";
inline constexpr std::string_view SetAvatarEndpoint = "Player/SetAvatar";
inline constexpr std::string_view GetDataEndpoint = "Player/GetData";
inline constexpr std::string_view SetDataEndpoint = "Player/SetData";
inline constexpr std::string_view DeleteDataEndpoint = "Player/DeleteData";
inline constexpr std::string_view GetLeaderboardEndpoint = "Stats/GetLeaderboard";
inline constexpr std::string_view PurchaseEndpoint = "Store/purchase";
inline constexpr std::string_view UnlockAllEndpoint = "Store/UnlockAll";
inline constexpr std::string_view VideoAvailableEndpoint = "Store/VideoAvailable";
inline constexpr std::string_view VideoGachaEndpoint = "Store/VideoGacha";
inline constexpr std::string_view DailyAvailableEndpoint = "Store/DailyAvailable";
inline constexpr std::string_view DailyGachaEndpoint = "Store/DailyGacha";
inline constexpr std::string_view TierGachaEndpoint = "Store/TierGacha";
inline constexpr std::string_view ResetTimeoutsEndpoint = "Store/ResetTimeouts";
inline constexpr std::string_view SetSeenEndpoint = "Store/SetSeen";
// The path has a capital S in "UnSeen", unlike the constant's name. Keep the spelling, since it is
// part of the agreed path.
inline constexpr std::string_view SetUnseenEndpoint = "Store/SetUnSeen";
inline constexpr std::string_view CurrentTimeEndpoint = "Util/CurrentTime";

// With this prefix, joining a queue is "/mmapi/Match/join", while the game API's own queue has
// "/api/Battle/join".
inline constexpr std::string_view MATCHMAKING_API_PREFIX = "mmapi";

inline constexpr std::string_view MatchJoinEndpoint = "Match/join";
inline constexpr std::string_view MatchStartEndpoint = "Match/start";
inline constexpr std::string_view MatchCancelEndpoint = "Match/cancel";

namespace Status {
/// Made up by the client when no answer arrives.
inline constexpr int NO_ANSWER = -1;
// Real HTTP statuses are positive three-digit numbers, so NO_ANSWER can share an int with them
// without a clash.
inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int NOT_ACCEPTABLE = 406;
/// A bad token or session; also a name that is too short, and rewards asked for too early.
inline constexpr int PRECONDITION_FAILED = 412;
// The backend's own use of 418, not its meaning in HTTP. The body is a DisabledResponse, as that
// of UPGRADE_REQUIRED is a MinversionResponse.
inline constexpr int IN_MAINTENANCE = 418;
inline constexpr int UPGRADE_REQUIRED = 426;
} // namespace Status

} // namespace tussel::Protocol
