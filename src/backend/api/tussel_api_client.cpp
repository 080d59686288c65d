/*
 * Talks to the game backend for one player: it logs in, keeps the session's credentials and sends
 * them with later requests. A login replaces the whole session, so the other calls depend on one
 * having succeeded. Their replies pass through OnReply, which decodes the body, updates the
 * client, tells the listeners of item changes and events, and lastly answers the caller. The old
 * matchmaking protocol reaches the same listeners through Publish. Update drives this client's own
 * requests as well as the matchmaking clients.
 */
#include "backend/api/tussel_api_client.h"

#include "backend/backend_log.h"
#include "backend/protocol/endpoints.h"
#include "base/try_finally.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {

using namespace Protocol;

namespace {

// Statuses in the list are expected outcomes: they are logged as warnings, and an upgrade or
// maintenance status among them raises no event.
AbstractApiClient::ErrorFilterCallback WarnOf(std::vector<int> statuses) {
    return [expected = std::move(statuses)](int status) {
        return std::ranges::count(expected, status) > 0 ? ErrorSeverity::Warning : ErrorSeverity::Error;
    };
}

// A status without a case gives OtherError, a success such as 200 included, so the cause means
// something only for a login that failed.
TusselApiClient::LoginFailureCause CauseOf(int status) {
    using enum TusselApiClient::LoginFailureCause;
    switch (status) {
    case Status::PRECONDITION_FAILED: return OrvaneSessionExpired;
    case Status::UPGRADE_REQUIRED: return UpgradeRequired;
    case Status::IN_MAINTENANCE: return ServerInMaintainance;
    default: return OtherError;
    }
}

template <class Event, class... Args> void RaiseAndLogFailure(const Event& event, const Args&... args) {
    try {
        event.Invoke(args...);
    } catch (const std::exception& failure) {
        NetClient::Log::Error(failure.what());
    }
}

} // namespace

/// What one operation does with its reply.
template <class Reply> struct TusselApiClient::Handlers {
    /// Before the listeners hear of the reply.
    std::function<void(const Reply&)> Accept;
    /// Last, and whatever happened. There is no reply if the request failed or its body did not decode.
    std::function<void(const std::optional<Reply>&, int status)> Answer;
    /// After the listeners, unless a listener of the server events failed: that failure ends the reply's handling,
    /// while one of the item changes is only logged.
    std::function<void(const Reply&)> Heard;
};

template <class Reply> AbstractApiClient::CompletionCallback TusselApiClient::OnReply(Handlers<Reply> handlers) {
    return [this, handlers = std::move(handlers)](std::optional<std::string_view> body, int status) {
        std::optional<Reply> reply;
        const auto read = [&] {
            if (body) {
                // If this throws, `reply` stays empty and Answer reports a failure although the
                // status is a success. Once it is set, an exception from a listener still leaves
                // Answer the decoded reply.
                reply = Decode<Reply>(*body);
                CallIfSet(handlers.Accept, *reply);
                Publish(*reply);
                CallIfSet(handlers.Heard, *reply);
            }
        };
        TryFinally(read, [&] { handlers.Answer(reply, status); });
    };
}

AbstractApiClient::CompletionCallback TusselApiClient::OnSuccessReply(SuccessCallback callback,
                                                                      std::function<void(const ResponseBase&)> heard) {
    // Success means that the body decoded, not just that the status was good.
    return OnReply<ResponseBase>(
        {.Answer = [callback](const auto& reply, int) { CallIfSet(callback, reply.has_value()); },
         .Heard = std::move(heard)});
}

AbstractApiClient::CompletionCallback TusselApiClient::OnItemsReply(ItemsCallback callback) {
    const auto answer = [callback](const auto& reply, int) {
        // The reply's own item list is optional too, so nullopt means either a failed request or a
        // reply without items.
        CallIfSet(callback, reply ? reply->items : std::nullopt);
    };
    return OnReply<ItemsResponse>({.Answer = answer});
}

AbstractApiClient::CompletionCallback TusselApiClient::OnAvailabilityReply(AvailabilityCallback callback) {
    const auto answer = [this, callback](const auto& reply, int) {
        if (reply) {
            CallIfSet(callback, reply->currentUTC, reply->availableUTC);
        } else {
            // Without a reply the local clock stands in for the server's time, and the time of
            // availability is left unknown.
            CallIfSet(callback, m_clock.UtcNow(), std::nullopt);
        }
    };
    return OnReply<AvailableResponse>({.Answer = answer});
}

// Both matchmaking clients get a reference to an object still being built, so their constructors
// may store it but not call through it.
TusselApiClient::TusselApiClient(const ServerDefinition& server, const HttpOptions& options, const Clock& clock)
    : AbstractApiClient(GAME_API_PREFIX, server, options), OldMatchmaking(*this),
      NewMatchmaking(*this, server, options), m_clock(clock) {}

void TusselApiClient::Update() {
    // The old matchmaking sends through this client, so its requests are completed by this first
    // call, while the new one has a list of its own. An exception from here leaves the new one's
    // requests for the next Update.
    AbstractApiClient::Update();
    OldMatchmaking.Update();
    NewMatchmaking.Update();
}

void TusselApiClient::Publish(const ResponseBase& reply) {
    // Item changes come first, and a std::exception from one of their listeners does not keep the
    // events from being forwarded. An exception from an event listener passes on to the caller.
    RaiseAndLogFailure(OnItemChanges, reply.itemChanges);
    ForwardEvents(reply);
}

void TusselApiClient::ForwardEvents(const ResponseBase& reply) {
    if (reply.events) {
        OnEventsReceived.Invoke(*reply.events);
    }
}

void TusselApiClient::AsyncLogin(std::string accessToken, std::string playerId, std::string clientVersion,
                                 std::int64_t clientSerialVersion, const LoginCallback& callback, bool debugMode) {
    // The old session ends here, before the request is sent, so a failed login leaves the client
    // logged out with session id -1.
    m_credentials = {.playerId = {std::move(playerId)}, .sessionId = {-1}};
    m_accessToken = std::move(accessToken);
    m_loggedIn = false;
    m_playerNumericId = -1;
    // The three expected statuses reach the caller as a LoginFailureCause instead of through the
    // upgrade and maintenance events. The base class still stores the notice in the body. The
    // session sequence is not restarted; the login takes the next number.
    SendRequest(
        debugMode ? DebugLoginEndpoint : LoginEndpoint,
        LoginRequest{m_accessToken, PlayerId(), std::move(clientVersion), clientSerialVersion},
        [this, callback](std::optional<std::string_view> body, int status) {
            HandleLoginReply(body, status, callback);
        },
        WarnOf({Status::PRECONDITION_FAILED, Status::UPGRADE_REQUIRED, Status::IN_MAINTENANCE}));
}

void TusselApiClient::HandleLoginReply(std::optional<std::string_view> body, int status,
                                       const LoginCallback& callback) {
    LoginResponse reply;
    reply.currentUTC = m_clock.UtcNow();
    std::string jsonConfig;
    const auto read = [&] {
        if (!body) {
            return;
        }
        // Decoded into a variable of its own, so a reply rejected for its configs leaves `reply`
        // and the session untouched.
        auto decoded = Decode<LoginResponse>(*body);
        if (decoded.configs.IsNull()) {
            throw JsonError("configs: is missing");
        }
        reply = std::move(decoded);
        jsonConfig = reply.configs.Dump();
        // Opened before the callback runs, so that it can send requests under the new session.
        OpenSession(reply);
    };
    const auto answer = [&] { CallIfSet(callback, jsonConfig, reply.itemChanges, reply.currentUTC, CauseOf(status)); };
    // The callback comes before the events, which are forwarded even if it throws. The item
    // changes of a login go to the callback and not to OnItemChanges.
    TryFinally(read, [&] { TryFinally(answer, [&] { ForwardEvents(reply); }); });
}

void TusselApiClient::OpenSession(const LoginResponse& reply) {
    // The player id stays the one given to AsyncLogin; the session id and key come from the reply.
    m_credentials.sessionId = reply.sessionId;
    m_credentials.key = reply.key;
    m_playerName = reply.user.userName;
    m_playerAvatar = reply.user.avatar;
    PlayerTier = reply.user.tier;
    m_playerNumericId = reply.userId;
    m_loggedIn = true;
}

void TusselApiClient::AsyncQueryCurrentTime(ValueCallback<UtcTime> callback) {
    const auto answer = [callback](const auto& reply, int) {
        CallIfSet(callback, reply ? std::optional(reply->currentUTC) : std::nullopt);
    };
    // A time query carries no sequence number and uses none up.
    SendRequest(CurrentTimeEndpoint, m_credentials, OnReply<CurrentTime>({.Answer = answer}), {},
                /*updateSessionSequence=*/false);
}

void TusselApiClient::AsyncSetEventsSeen(std::vector<EventInfo> events, SuccessCallback callback) {
    SendRequest(EventSetSeenEndpoint, EventsSeenRequest{m_credentials, std::move(events)},
                OnSuccessReply(std::move(callback)));
}

BattleRequest TusselApiClient::RequestAbout(std::int64_t battleId) const {
    return {m_credentials, static_cast<std::int32_t>(battleId)};
}

void TusselApiClient::AsyncStoreBattleResult(BattleOutcome battleOutcome, SuccessCallback callback) {
    // The battle id is read now, so a queue joined before the reply comes does not change which
    // battle is meant.
    const BattleResultStoreRequest request{RequestAbout(ActiveMatchmaking->BattleId()), battleOutcome};
    SendRequest(BattleStoreResultEndpoint, request, OnSuccessReply(std::move(callback)));
}

void TusselApiClient::AsyncQueryBattleResult(BattleResultCallback callback) {
    const auto answer = [callback](const auto& reply, int status) { CallIfSet(callback, reply, status); };
    SendRequest(BattleQueryResultEndpoint, RequestAbout(ActiveMatchmaking->BattleId()),
                OnReply<BattleQueryResultsResponse>({.Answer = answer}), WarnOf({Status::PRECONDITION_FAILED}));
}

void TusselApiClient::AsyncQueryBattleRewards(ItemsCallback callback) {
    AsyncQueryBattleRewards(ActiveMatchmaking->BattleId(), std::move(callback));
}

void TusselApiClient::AsyncQueryBattleRewards(std::int64_t battleId, ItemsCallback callback) {
    SendRequest(BattleRewardsEndpoint, RequestAbout(battleId), OnItemsReply(std::move(callback)),
                WarnOf({Status::PRECONDITION_FAILED}));
}

void TusselApiClient::AsyncQueryPendingBattleRewards(const ValueCallback<std::vector<std::int64_t>>& callback) {
    const auto answer = [callback](const auto& reply, int) {
        std::optional<std::vector<std::int64_t>> battleIds;
        if (reply) {
            // An empty list still gives a value, so nullopt is left to mean a failure.
            battleIds.emplace(reply->battleIds.begin(), reply->battleIds.end());
        }
        CallIfSet(callback, battleIds);
    };
    SendRequest(BattlePendingRewardsEndpoint, m_credentials, OnReply<PendingRewardsResponse>({.Answer = answer}));
}

void TusselApiClient::AsyncQueryKeycapTimeouts(ValueCallback<KeycapTimeoutResponse> callback) {
    const auto answer = [callback](const auto& reply, int) { CallIfSet(callback, reply); };
    SendRequest(BattleKeycapTimeoutsEndpoint, m_credentials, OnReply<KeycapTimeoutResponse>({.Answer = answer}));
}

void TusselApiClient::AsyncSetName(std::string newName, SetNameCallback callback) {
    // The name in the reply is kept, not the requested one, and it is in place before the callback
    // runs.
    const auto accept = [this](const SetNameResponse& reply) { m_playerName = reply.newName; };
    const auto answer = [callback](const auto& reply, int status) { CallIfSet(callback, reply.has_value(), status); };
    SendRequest(SetNameEndpoint, SetNameRequest{m_credentials, std::move(newName)},
                OnReply<SetNameResponse>({accept, answer}),
                WarnOf({Status::NOT_ACCEPTABLE, Status::PRECONDITION_FAILED}));
}

void TusselApiClient::AsyncSetAvatar(int newAvatar, SuccessCallback callback) {
    // The reply's content is not used; the number that was passed in becomes the avatar once the
    // reply has decoded.
    const auto accept = [this, newAvatar](const SetNameResponse&) { m_playerAvatar = newAvatar; };
    const auto answer = [callback](const auto& reply, int) { CallIfSet(callback, reply.has_value()); };
    SendRequest(SetAvatarEndpoint, SetAvatarRequest{m_credentials, static_cast<std::int16_t>(newAvatar)},
                OnReply<SetNameResponse>({accept, answer}));
}

void TusselApiClient::AsyncGetData(std::vector<std::string> keys, ValueCallback<KeyValueData> callback) {
    const auto answer = [callback](const auto& reply, int) { CallIfSet(callback, reply ? reply->data : std::nullopt); };
    SendRequest(GetDataEndpoint, GetDataRequest{m_credentials, std::move(keys)},
                OnReply<GetDataResponse>({.Answer = answer}));
}

void TusselApiClient::AsyncSetData(KeyValueData data, SuccessCallback callback) {
    // Counted before the data is moved into the request. A different count is only logged: with 3
    // entries sent and 2 updated, the callback still hears success.
    const auto accept = [sent = std::ssize(data)](const SetDataResponse& reply) {
        if (reply.updatedCount != sent) {
            NetClient::Log::Error(fmt::format("SetData request returned invalid update count (expected {}, got {}).",
                                              sent, reply.updatedCount));
        }
    };
    const auto answer = [callback](const auto& reply, int) { CallIfSet(callback, reply.has_value()); };
    SendRequest(SetDataEndpoint, SetDataRequest{m_credentials, std::move(data)},
                OnReply<SetDataResponse>({accept, answer}));
}

void TusselApiClient::AsyncDeleteData(std::vector<std::string> keys, SuccessCallback callback) {
    if (keys.empty()) {
        // Thrown to the caller at once, before anything is sent, so the callback does not run.
        throw std::invalid_argument("There are no keys to delete.");
    }
    const auto answer = [callback](const auto& reply, int) { CallIfSet(callback, reply.has_value()); };
    SendRequest(DeleteDataEndpoint, GetDataRequest{m_credentials, std::move(keys)},
                OnReply<SetDataResponse>({.Answer = answer}));
}

void TusselApiClient::AsyncGetLeaderboard(const LeaderboardCallback& callback) {
    const auto answer = [callback](const auto& reply, int) {
        // A failed query hands over the fields of a default response, so the callback runs in
        // either case.
        const LeaderboardResponse board = reply.value_or(LeaderboardResponse{});
        CallIfSet(callback, board.entries, board.own);
    };
    SendRequest(GetLeaderboardEndpoint, m_credentials, OnReply<LeaderboardResponse>({.Answer = answer}));
}

void TusselApiClient::AsyncPurchase(ItemList items, ItemList payments, ItemsCallback callback) {
    // OnItemChanges is raised before the callback gets the items, so its listeners have seen the
    // purchase's changes by then.
    SendRequest(PurchaseEndpoint, PurchaseRequest{m_credentials, std::move(items), std::move(payments)},
                OnItemsReply(std::move(callback)));
}

void TusselApiClient::AsyncUnlockAll(SuccessCallback callback) {
    SendRequest(UnlockAllEndpoint, m_credentials, OnSuccessReply(std::move(callback)));
}

void TusselApiClient::AsyncQueryVideoGachaAvailability(AvailabilityCallback callback) {
    SendRequest(VideoAvailableEndpoint, m_credentials, OnAvailabilityReply(std::move(callback)));
}

void TusselApiClient::AsyncQueryDailyGachaAvailability(AvailabilityCallback callback) {
    SendRequest(DailyAvailableEndpoint, m_credentials, OnAvailabilityReply(std::move(callback)));
}

void TusselApiClient::AsyncOpenVideoGacha(ItemsCallback callback) {
    SendRequest(VideoGachaEndpoint, m_credentials, OnItemsReply(std::move(callback)));
}

void TusselApiClient::AsyncOpenDailyGacha(ItemsCallback callback) {
    SendRequest(DailyGachaEndpoint, m_credentials, OnItemsReply(std::move(callback)));
}

void TusselApiClient::AsyncOpenTierGacha(ItemsCallback callback) {
    SendRequest(TierGachaEndpoint, m_credentials, OnItemsReply(std::move(callback)));
}

void TusselApiClient::AsyncResetGachaTimeouts(const SuccessCallback& callback) {
    // Raised only for a decoded reply, after its item changes and events but before the caller's
    // callback. A listener's std::exception is logged, and the callback still hears success.
    const auto announceReset = [this](const ResponseBase&) { RaiseAndLogFailure(OnGachaTimersReset); };
    SendRequest(ResetTimeoutsEndpoint, m_credentials, OnSuccessReply(callback, announceReset));
}

void TusselApiClient::AsyncSetSeen(ItemList items, SuccessCallback callback) {
    SendRequest(SetSeenEndpoint, ItemlistRequest{m_credentials, std::move(items)}, OnSuccessReply(std::move(callback)));
}

void TusselApiClient::AsyncSetUnseen(ItemList items, SuccessCallback callback) {
    SendRequest(SetUnseenEndpoint, ItemlistRequest{m_credentials, std::move(items)},
                OnSuccessReply(std::move(callback)));
}

} // namespace tussel
