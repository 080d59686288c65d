/*
 * Runs the player's stay in a battle queue: join, poll until a battle is formed, or cancel. The
 * shared part checks whether the player is queued and prepares the state, then leaves the sending
 * to one of two protocols. Each protocol decodes its own replies and updates the shared state
 * before the caller's callback hears the outcome. A join must be acknowledged before polls or
 * cancels are sent, and a poll reply without a battle leaves the player queued for the next one.
 */
#include "backend/api/matchmaking_client.h"

#include "backend/api/tussel_api_client.h"
#include "backend/backend_log.h"
#include "backend/protocol/endpoints.h"
#include "base/try_finally.h"

#include <algorithm>

namespace tussel {
namespace {

/// `read` takes the body of a successful reply and sets what the callback is told, which it is even if `read` throws.
AbstractApiClient::CompletionCallback OnReply(ITusselMatchmakingClient::Callback callback,
                                              std::function<void(std::string_view body, bool& success)> read) {
    return [callback = std::move(callback), read = std::move(read)](std::optional<std::string_view> body, int) {
        bool success = false;
        const auto readBody = [&] {
            if (body) {
                read(*body, success);
            }
        };
        TryFinally(readBody, [&] { CallIfSet(callback, success); });
    };
}

} // namespace

// Bots are listed but not counted: four players with one bot among them give PlayersInQueue 3 and
// PlayerCount() 4.
void ITusselMatchmakingClient::State::SetPlayers(std::vector<BattleQueueInfo> players) {
    Players = std::move(players);
    const auto isHuman = [](const BattleQueueInfo& player) { return !player.user.uid.IsBot(); };
    PlayersInQueue = static_cast<int>(std::ranges::count_if(Players, isHuman));
}

void ITusselMatchmakingClient::AsyncBeginMatchmaking(tussel::BattleType battleType, std::int64_t character,
                                                     Callback callback) {
    if (!m_state.InQueue) {
        // Clears what the last queue left, such as its battle id and players. InQueue stays false
        // until the reply to the join arrives.
        m_state = {.Type = battleType};
        SendJoin({m_apiClient.Credentials(), battleType, static_cast<std::int16_t>(character)}, std::move(callback));
        return;
    }
    NetClient::Log::Warning("Attempted to begin matchmaking while already in the queue. Leaving the queue first.");
    // A successful cancel resets the state, so the repeated call finds InQueue false and goes
    // straight to the join. The callback hears either the result of that join or the failed
    // cancel.
    AsyncCancelMatchmaking([this, battleType, character, callback](bool left) {
        if (left) {
            AsyncBeginMatchmaking(battleType, character, callback);
        } else {
            CallIfSet(callback, false);
        }
    });
}

void ITusselMatchmakingClient::AsyncTryStartMatch(Callback callback, bool debugForce) {
    if (!m_state.InQueue) {
        NetClient::Log::Warning("Attempted to start match while not in the matchmaking queue. Doing nothing.");
        CallIfSet(callback, false);
        return;
    }
    // Forgets the last poll's result, so a failed poll does not leave old players behind. The
    // battle type stays, since it is needed for the old protocol's request.
    m_state.BattleId = NO_BATTLE;
    m_state.Players.clear();
    SendPoll(debugForce, std::move(callback));
}

void ITusselMatchmakingClient::AsyncCancelMatchmaking(Callback callback) {
    if (!m_state.InQueue) {
        NetClient::Log::Warning("Attempted to cancel matchmaking while not in the queue. Doing nothing.");
        CallIfSet(callback, true);
        return;
    }
    SendCancel(std::move(callback));
}

void TusselOldMatchmakingClient::SendJoin(const BattleQueueRequest& request, Callback callback) {
    const auto read = [this](std::string_view body, bool& joined) {
        const auto reply = Protocol::Decode<BattleQueueResponse>(body);
        // Set before Publish, so a throwing listener does not turn an acknowledged join into a
        // reported failure.
        joined = true;
        m_state.InQueue = true;
        m_apiClient.Publish(reply);
    };
    m_apiClient.SendRequest(Protocol::BattleJoinEndpoint, request, OnReply(std::move(callback), read));
}

void TusselOldMatchmakingClient::SendPoll(bool forced, Callback callback) {
    const auto read = [this](std::string_view body, bool& started) {
        const auto reply = Protocol::Decode<BattleStartResponse>(body);
        started = reply.started;
        // The players are taken from every decoded reply, but only a started battle ends the
        // queueing.
        m_state.SetPlayers(reply.players);
        if (started) {
            m_state.InQueue = false;
            m_state.BattleId = reply.battleId;
        }
        m_apiClient.Publish(reply);
    };
    const BattleStartRequest request{m_apiClient.Credentials(), m_state.Type.value(), forced};
    m_apiClient.SendRequest(Protocol::BattleStartEndpoint, request, OnReply(std::move(callback), read));
}

void TusselOldMatchmakingClient::SendCancel(Callback callback) {
    const auto read = [this](std::string_view body, bool& left) {
        const auto reply = Protocol::Decode<ResponseBase>(body);
        left = true;
        // Back to the defaults, so BattleId becomes NO_BATTLE and no battle type is left.
        m_state = {};
        m_apiClient.Publish(reply);
    };
    m_apiClient.SendRequest(Protocol::BattleCancelEndpoint, m_apiClient.Credentials(),
                            OnReply(std::move(callback), read));
}

TusselNewMatchmakingClient::TusselNewMatchmakingClient(TusselApiClient& apiClient, const ServerDefinition& server,
                                                       const HttpOptions& options)
    : AbstractApiClient(Protocol::MATCHMAKING_API_PREFIX, server, options), ITusselMatchmakingClient(apiClient) {}

void TusselNewMatchmakingClient::SendJoin(const MMJoinRequest& request, Callback callback) {
    // An earlier entry's key must not outlive a failed join.
    m_battleKey = -1;
    const auto read = [this](std::string_view body, bool& joined) {
        // Decoded first: if this throws, the join is reported as failed and InQueue stays false.
        m_battleKey = Protocol::Decode<MMJoinResponse>(body).battleKey;
        joined = true;
        m_state.InQueue = true;
    };
    SendRequest(Protocol::MatchJoinEndpoint, request, OnReply(std::move(callback), read));
}

void TusselNewMatchmakingClient::SendPoll(bool forced, Callback callback) {
    const auto read = [this](std::string_view body, bool& formed) {
        const auto reply = Protocol::Decode<MMQueueResponse>(body);
        formed = reply.battleId != NO_BATTLE;
        if (formed) {
            // Replaces the whole state, which takes the player out of the queue and resets the
            // estimate to -1. SetPlayers must follow, or its list would be wiped.
            m_state = {.Type = reply.type, .BattleId = reply.battleId};
            m_state.SetPlayers(reply.players);
        } else {
            m_state.PlayersInQueue = reply.queueCount;
            m_state.ExpectedTimeLeft = reply.expectedTimeLeft;
        }
    };
    const MMQueueRequest request{{m_apiClient.SessionId()}, m_battleKey, forced};
    SendRequest(Protocol::MatchStartEndpoint, request, OnReply(std::move(callback), read));
}

void TusselNewMatchmakingClient::SendCancel(Callback callback) {
    const auto read = [this](std::string_view body, bool& left) {
        // Any JSON will do; anything else is not the service's answer.
        Json::Parse(body);
        // Reached only once the body has parsed; otherwise the player stays queued and can cancel
        // again.
        left = true;
        m_state = {};
    };
    const MMCancelRequest request{{m_apiClient.SessionId()}, m_battleKey};
    SendRequest(Protocol::MatchCancelEndpoint, request, OnReply(std::move(callback), read));
}

} // namespace tussel
