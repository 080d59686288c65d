#pragma once

#include "backend/api/tussel_api_client.h"
#include "backend/server_events.h"
#include "backend/timers.h"
#include "engine/scene/component.h"

namespace tussel {

/// The one way from the game to its backend, kept across scenes. It finds the backend through
/// `WorldLocal<ConnectSettings>()`, and fills MetaGameConfig with what the replies bring.
///
/// A request returns at once. Its callback runs at most once, from Update, after the reply's item changes and events
/// have been applied, and only if the receiver still exists; without a receiver it never runs. An absent value in a
/// callback means that the request failed.
class MetaGameClient final : public Component, public ServerEvents {
public:
    using Receiver = WeakHandle<const Trackable>;
    using LoginFailureCause = TusselApiClient::LoginFailureCause;
    /// An empty text means failure. The cause alone does not tell: it is OtherError on success too.
    using OnLoginRequestCompleted = std::function<void(const std::string& jsonConfig, LoginFailureCause failureCause)>;
    using SuccessCallback = TusselApiClient::SuccessCallback;
    using ItemsCallback = TusselApiClient::ItemsCallback;
    using Timer = BackendTimer;
    using GachaTimer = tussel::GachaTimer;
    using KeyCapTimer = tussel::KeyCapTimer;

    /// Makes one for Development if there is none.
    static MetaGameClient& Instance();
    static bool HasInstance();
    /// Throws std::logic_error if there already is one for another environment.
    static void InitInstance(tussel::Server server);

    explicit MetaGameClient(tussel::Server server);

    /// The pump. It runs every frame by itself, and may be called in between, as often as wanted, to wait for a reply.
    void Update();
    /// True while any request waits for its callback.
    bool HasPendingRequests() const { return m_api.HasPendingRequests() || m_api.NewMatchmaking.HasPendingRequests(); }

    // The environment

    tussel::Server Server() const { return m_server; }
    const std::string& ServerHost() const { return m_serverDef.Host; }
    int ServerPort() const { return m_serverDef.Port; }
    Transport ServerTransport() const { return m_serverDef.Transport; }
    const std::string& PrivateServerHost() const { return m_privateServerDef.Host; }
    int PrivateServerPort() const { return m_privateServerDef.Port; }
    Transport PrivateServerTransport() const { return m_privateServerDef.Transport; }

    CallbackList<const std::optional<MinversionResponse>&> OnUpgradeRequired;
    CallbackList<const std::optional<DisabledResponse>&> OnServerInMaintainanceMode;
    /// A login raises neither event; these tell why it failed.
    const std::optional<MinversionResponse>& LastMinversionResponse() const { return m_api.LastMinversionResponse(); }
    const std::optional<DisabledResponse>& LastDisabledResponse() const { return m_api.LastDisabledResponse(); }

    // The session

    void SendLoginRequest(std::string accessToken, std::string playerId, std::string clientVersion,
                          std::int64_t clientSerialVersion, Receiver receiver, OnLoginRequestCompleted callback);
    bool LoggedIn() const { return m_api.LoggedIn(); }
    const std::string& AccessToken() const { return m_api.AccessToken(); }
    std::int64_t SessionId() const { return m_api.SessionId(); }
    std::string SessionKey() const { return m_api.SessionKey(); }
    const std::string& PlayerId() const { return m_api.PlayerId(); }
    const std::string& PlayerName() const { return m_api.PlayerName(); }
    /// Counts from 0.
    int PlayerAvatar() const { return m_api.PlayerAvatar() - 1; }
    int PlayerTier() const { return m_api.PlayerTier; }

    // Time

    static UtcTime ServerTime();
    const GachaTimer& DailyGachaTimer() const { return m_dailyGachaTimer; }
    const GachaTimer& VideoGachaTimer() const { return m_videoGachaTimer; }
    const std::map<tussel::BattleType, KeyCapTimer>& GameModeKeyCapTimers() const { return m_gameModeKeyCapTimers; }
    void QueryDailyGachaAvailability();
    void QueryVideoGachaAvailability();
    /// Queries both.
    void OnGachaTimersReset();
    void SendKeycapTimeoutsRequest();

    // The player

    void SendSetNameRequest(std::string newName, Receiver receiver, TusselApiClient::SetNameCallback callback);
    void SendSetAvatarRequest(int newAvatar, Receiver receiver, SuccessCallback callback);
    void SendLeaderboardRequest(Receiver receiver, TusselApiClient::LeaderboardCallback callback);
    /// A cache. Setting and deleting show in it at once, and are undone if the backend refuses.
    const KeyValueData& PlayerKeyValueData() const { return m_playerKeyValueData; }
    /// Both replace the whole cache with what the backend returns.
    void SendRefreshDataRequest(Receiver receiver, SuccessCallback callback);
    void SendRefreshDataRequest(std::vector<std::string> keys, Receiver receiver, SuccessCallback callback);
    void SendSetDataRequest(const KeyValueData& pairs, Receiver receiver, SuccessCallback callback);
    void SendDeleteDataRequest(const std::vector<std::string>& keys, Receiver receiver, SuccessCallback callback);

    // The store

    void SendPurchaseRequest(ItemList items, ItemList payments, Receiver receiver, ItemsCallback callback);
    void SendOpenVideoGachaRequest(Receiver receiver, ItemsCallback callback);
    void SendOpenDailyGachaRequest(Receiver receiver, ItemsCallback callback);
    void SendOpenTierGachaRequest(Receiver receiver, ItemsCallback callback);
    void SendSetSeenRequest(ItemList items, Receiver receiver, SuccessCallback callback);
    void SendSetUnseenRequest(ItemList items, Receiver receiver, SuccessCallback callback);
    void SendUnlockAllRequest(Receiver receiver, SuccessCallback callback);
    void SendResetGachaTimeoutsRequest(Receiver receiver, SuccessCallback callback);

    // The queue, through the active matchmaking client

    ITusselMatchmakingClient& OldMatchmaking() { return m_api.OldMatchmaking; }
    ITusselMatchmakingClient& NewMatchmaking() { return m_api.NewMatchmaking; }
    ITusselMatchmakingClient& ActiveMatchmaking() const { return *m_api.ActiveMatchmaking; }
    void SetActiveMatchmaking(ITusselMatchmakingClient& client) { m_api.ActiveMatchmaking = &client; }
    void SendMatchmakingStartRequest(tussel::BattleType battleType, std::int64_t character, Receiver receiver,
                                     SuccessCallback callback);
    void SendMatchmakingCancelRequest(Receiver receiver, SuccessCallback callback);
    /// One poll: succeeds once the battle is formed.
    void SendMatchStartRequest(bool force, Receiver receiver, SuccessCallback callback);
    bool IsInMatchMakingQueue() const { return ActiveMatchmaking().IsInMatchMakingQueue(); }
    std::optional<tussel::BattleType> BattleType() const { return ActiveMatchmaking().BattleType(); }
    std::int64_t BattleId() const { return ActiveMatchmaking().BattleId(); }
    int PlayersInQueue() const { return ActiveMatchmaking().PlayersInQueue(); }
    int ExpectedTimeLeft() const { return ActiveMatchmaking().ExpectedTimeLeft(); }
    int BattlePlayerCount() const { return ActiveMatchmaking().PlayerCount(); }
    const std::vector<BattleQueueInfo>& BattlePlayers() const { return ActiveMatchmaking().Players(); }

    // After a battle

    void SendBattleResult(BattleOutcome outcome, Receiver receiver, SuccessCallback callback);
    void SendBattleResultsRequest(Receiver receiver, TusselApiClient::BattleResultCallback callback);
    /// The reply, even a failure, sets HavePendingBattleRewards; its items join BattleRewards.
    void SendBattleRewardsRequest();
    bool HavePendingBattleRewards() const { return m_havePendingBattleRewards; }
    const ItemList& BattleRewards() const { return m_battleRewards; }
    void ClearBattleRewards();
    /// Fetches the rewards of earlier battles that were never fetched, and calls back once all replies are in.
    void HandlePendingBattleRewards(Receiver receiver, std::function<void()> callback);

private:
    void OnUpdate() override { Update(); }
    void OnPause(bool paused) override;

    /// False, after logging why, if the configuration or the inventory cannot be taken.
    bool ApplyLogin(const std::string& jsonConfig, const Protocol::Inventory& inventory, UtcTime serverTime);
    /// The frame's time at the first call of a frame, and 0 at any further one.
    float TakeFrameTime();

    tussel::Server m_server;
    ServerDefinition m_serverDef;
    PrivateServerDefinition m_privateServerDef;
    TusselApiClient m_api;
    int m_lastTimedFrame = -1;
    GachaTimer m_dailyGachaTimer;
    GachaTimer m_videoGachaTimer;
    std::map<tussel::BattleType, KeyCapTimer> m_gameModeKeyCapTimers;
    KeyValueData m_playerKeyValueData;
    ItemList m_battleRewards;
    bool m_havePendingBattleRewards = false;
};

} // namespace tussel
