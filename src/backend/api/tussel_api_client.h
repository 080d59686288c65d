#pragma once

#include "backend/api/matchmaking_client.h"
#include "base/clock.h"

namespace tussel {

/// The game API: the session of the last login, and one operation for each endpoint. Every callback may be left
/// empty. It runs once, from Update, after the reply's item changes and events have gone to the listeners; an absent
/// value means that the request failed.
class TusselApiClient final : public AbstractApiClient {
public:
    /// A successful login reports OtherError: only the configuration text tells success from failure.
    enum class LoginFailureCause { OrvaneSessionExpired, UpgradeRequired, ServerInMaintainance, OtherError };

    using LoginCallback = std::function<void(const std::string& jsonConfig, const Protocol::Inventory& inventory,
                                             UtcTime serverTimeUTC, LoginFailureCause failureCause)>;
    using SuccessCallback = std::function<void(bool success)>;
    using SetNameCallback = std::function<void(bool success, int httpStatusCode)>;
    template <class Value> using ValueCallback = std::function<void(const std::optional<Value>&)>;
    using ItemsCallback = ValueCallback<ItemList>;
    using BattleResultCallback =
        std::function<void(const std::optional<BattleQueryResultsResponse>& response, int httpStatusCode)>;
    using LeaderboardCallback =
        std::function<void(const std::optional<std::vector<LeaderboardInfo>>& entries, const LeaderboardInfo& myInfo)>;
    using AvailabilityCallback = std::function<void(UtcTime currentUTC, std::optional<UtcTime> availableUTC)>;

    /// The clock supplies the time that a failed request reports in place of the server's.
    TusselApiClient(const ServerDefinition& server, const HttpOptions& options, const Clock& clock);

    /// Also pumps both matchmaking clients.
    void Update() override;

    // The session

    bool LoggedIn() const { return m_loggedIn; }
    const std::string& AccessToken() const { return m_accessToken; }
    /// -1 while there is no session.
    std::int64_t SessionId() const { return m_credentials.sessionId.id; }
    std::string SessionKey() const { return m_credentials.key.key.value_or(""); }
    const std::string& PlayerId() const { return m_credentials.playerId.id; }
    const std::string& PlayerName() const { return m_playerName; }
    /// Counts from 1.
    int PlayerAvatar() const { return m_playerAvatar; }
    int PlayerNumericId() const { return m_playerNumericId; }
    /// What every request starts from.
    const RequestBase& Credentials() const { return m_credentials; }

    std::int16_t PlayerTier = 1;

    TusselOldMatchmakingClient OldMatchmaking;
    TusselNewMatchmakingClient NewMatchmaking;
    /// The one whose battle the battle operations are about.
    ITusselMatchmakingClient* ActiveMatchmaking = &NewMatchmaking;

    CallbackList<const Protocol::Inventory&> OnItemChanges;
    CallbackList<const std::vector<EventInfo>&> OnEventsReceived;
    CallbackList<> OnGachaTimersReset;
    /// Hands the reply's item changes, then its events, to the listeners.
    void Publish(const ResponseBase& reply);

    /// Ends the session at once. The inventory goes to the callback alone, and the reply's events follow the callback.
    void AsyncLogin(std::string accessToken, std::string playerId, std::string clientVersion,
                    std::int64_t clientSerialVersion, const LoginCallback& callback, bool debugMode = false);
    void AsyncQueryCurrentTime(ValueCallback<UtcTime> callback);
    void AsyncSetEventsSeen(std::vector<EventInfo> events, SuccessCallback callback);

    // Battles

    void AsyncStoreBattleResult(BattleOutcome battleOutcome, SuccessCallback callback);
    void AsyncQueryBattleResult(BattleResultCallback callback);
    void AsyncQueryBattleRewards(ItemsCallback callback);
    void AsyncQueryBattleRewards(std::int64_t battleId, ItemsCallback callback);
    void AsyncQueryPendingBattleRewards(const ValueCallback<std::vector<std::int64_t>>& callback);
    void AsyncQueryKeycapTimeouts(ValueCallback<KeycapTimeoutResponse> callback);

    // The player

    void AsyncSetName(std::string newName, SetNameCallback callback);
    void AsyncSetAvatar(int newAvatar, SuccessCallback callback);
    /// No keys means all.
    void AsyncGetData(std::vector<std::string> keys, ValueCallback<KeyValueData> callback);
    void AsyncSetData(KeyValueData data, SuccessCallback callback);
    /// Throws std::invalid_argument without keys.
    void AsyncDeleteData(std::vector<std::string> keys, SuccessCallback callback);
    void AsyncGetLeaderboard(const LeaderboardCallback& callback);

    // The store

    void AsyncPurchase(ItemList items, ItemList payments, ItemsCallback callback);
    void AsyncUnlockAll(SuccessCallback callback);
    void AsyncQueryVideoGachaAvailability(AvailabilityCallback callback);
    void AsyncQueryDailyGachaAvailability(AvailabilityCallback callback);
    void AsyncOpenVideoGacha(ItemsCallback callback);
    void AsyncOpenDailyGacha(ItemsCallback callback);
    void AsyncOpenTierGacha(ItemsCallback callback);
    void AsyncResetGachaTimeouts(const SuccessCallback& callback);
    void AsyncSetSeen(ItemList items, SuccessCallback callback);
    void AsyncSetUnseen(ItemList items, SuccessCallback callback);

private:
    template <class Reply> struct Handlers;

    template <class Reply> CompletionCallback OnReply(Handlers<Reply> handlers);
    /// `heard` runs after the listeners, unless a listener of the server events failed.
    CompletionCallback OnSuccessReply(SuccessCallback callback, std::function<void(const ResponseBase&)> heard = {});
    CompletionCallback OnItemsReply(ItemsCallback callback);
    CompletionCallback OnAvailabilityReply(AvailabilityCallback callback);
    void HandleLoginReply(std::optional<std::string_view> body, int status, const LoginCallback& callback);
    void OpenSession(const LoginResponse& reply);
    void ForwardEvents(const ResponseBase& reply);
    BattleRequest RequestAbout(std::int64_t battleId) const;

    const Clock& m_clock;
    RequestBase m_credentials{.sessionId = {-1}};
    std::string m_accessToken;
    bool m_loggedIn = false;
    std::string m_playerName;
    int m_playerAvatar = 1;
    int m_playerNumericId = 0;
};

} // namespace tussel
