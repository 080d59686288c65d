#pragma once

#include "backend/api/abstract_api_client.h"

namespace tussel {

class TusselApiClient;

/// The player's place in the backend's queue, and the battle that comes of it. The caller sets the pace of polling.
/// Holds what both protocols have in common.
class ITusselMatchmakingClient {
public:
    /// May be left empty.
    using Callback = std::function<void(bool success)>;

    virtual ~ITusselMatchmakingClient() = default;

    /// From an acknowledged join until a battle is formed or the queue is left.
    bool IsInMatchMakingQueue() const { return m_state.InQueue; }
    std::optional<tussel::BattleType> BattleType() const { return m_state.Type; }
    /// NO_BATTLE while none is known, but 0 on a client that has never queued.
    std::int64_t BattleId() const { return m_state.BattleId; }
    /// Once a battle is formed: its players that are not bots.
    int PlayersInQueue() const { return m_state.PlayersInQueue; }
    /// In seconds; -1 when there is no estimate.
    int ExpectedTimeLeft() const { return m_state.ExpectedTimeLeft; }
    const std::vector<BattleQueueInfo>& Players() const { return m_state.Players; }
    int PlayerCount() const { return static_cast<int>(m_state.Players.size()); }

    /// Leaves the queue first if need be. `character` is the character item's subcategory id.
    void AsyncBeginMatchmaking(tussel::BattleType battleType, std::int64_t character, Callback callback);
    /// One poll; succeeds only when a battle has been formed. Fails at once when not queued.
    void AsyncTryStartMatch(Callback callback, bool debugForce);
    /// Succeeds at once when not queued.
    void AsyncCancelMatchmaking(Callback callback);

    virtual void Update() {}

protected:
    struct State {
        bool InQueue = false;
        std::optional<tussel::BattleType> Type;
        std::int64_t BattleId = NO_BATTLE;
        int PlayersInQueue = 0;
        int ExpectedTimeLeft = -1;
        std::vector<BattleQueueInfo> Players;

        void SetPlayers(std::vector<BattleQueueInfo> players);
    };

    explicit ITusselMatchmakingClient(TusselApiClient& apiClient) : m_apiClient(apiClient) {}

    virtual void SendJoin(const BattleQueueRequest& request, Callback callback) = 0;
    virtual void SendPoll(bool forced, Callback callback) = 0;
    virtual void SendCancel(Callback callback) = 0;

    TusselApiClient& m_apiClient;
    State m_state{.BattleId = 0};
};

/// Queues through the game API itself, whose replies also carry item changes and events.
class TusselOldMatchmakingClient final : public ITusselMatchmakingClient {
public:
    explicit TusselOldMatchmakingClient(TusselApiClient& apiClient) : ITusselMatchmakingClient(apiClient) {}

private:
    void SendJoin(const BattleQueueRequest& request, Callback callback) override;
    void SendPoll(bool forced, Callback callback) override;
    void SendCancel(Callback callback) override;
};

/// Queues at the matchmaking service, through a pipeline of its own.
class TusselNewMatchmakingClient final : public AbstractApiClient, public ITusselMatchmakingClient {
public:
    TusselNewMatchmakingClient(TusselApiClient& apiClient, const ServerDefinition& server, const HttpOptions& options);

    /// Names the queue entry in polls and in the cancel.
    std::int32_t BattleKey() const { return m_battleKey; }

    void Update() override { AbstractApiClient::Update(); }

private:
    void SendJoin(const MMJoinRequest& request, Callback callback) override;
    void SendPoll(bool forced, Callback callback) override;
    void SendCancel(Callback callback) override;

    std::int32_t m_battleKey = 0;
};

} // namespace tussel
