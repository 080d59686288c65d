/*
 * Passes the game's requests to m_api and turns the replies into local state: configuration and
 * inventory, timers, the cache of player data and battle rewards. Update drives it all: m_api
 * delivers replies first, then the timers, the server clock and the flushing of processed events
 * get their turn. Callers' callbacks are wrapped by For, while the client's own handling of a
 * reply stays outside that wrapper and so still happens when the receiver is gone. Edits of player
 * data change the cache before the backend answers, and DataRollback keeps what is needed to take
 * them back.
 */
#include "backend/meta_game_client.h"

#include "backend/backend_log.h"
#include "backend/meta_game_config.h"
#include "backend/server_clock.h"
#include "base/log.h"
#include "base/try_finally.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

// The handle is weak, so the world decides how long the component lives. Once the component is
// destroyed, HasInstance turns false and InitInstance can make a new one.
WeakHandle<MetaGameClient>& LiveInstance() {
    static WeakHandle<MetaGameClient> instance;
    return instance;
}

/// The callback, made to do nothing once its receiver is gone.
template <class... Args>
std::function<void(Args...)> For(MetaGameClient::Receiver receiver, std::function<void(Args...)> callback) {
    // The receiver is tested when the reply arrives, not when the request is sent, so it may
    // disappear in between.
    return [receiver, callback = std::move(callback)](Args... args) {
        if (receiver) {
            CallIfSet(callback, args...);
        }
    };
}

// Holds the timer by reference, so the timer must outlive the request; the callers pass members of
// the client that also owns m_api. Without a time of availability the old countdown is dropped for
// a default timer.
TusselApiClient::AvailabilityCallback Replacing(GachaTimer& timer) {
    return [&timer](UtcTime now, std::optional<UtcTime> available) {
        timer = available ? GachaTimer(now, *available) : GachaTimer();
    };
}

/// Remembers what the cache holds under some keys, and puts that back if a request fails.
class DataRollback {
public:
    explicit DataRollback(KeyValueData& cache) : m_cache(&cache) {}

    // Call this before changing the key, or the changed value is what gets remembered. A key that
    // the cache lacks is stored as nullopt, which is different from an empty text. try_emplace
    // keeps the first value if a key is remembered twice.
    void Remember(const std::string& key) {
        const auto held = m_cache->find(key);
        m_before.try_emplace(key, held != m_cache->end() ? std::optional(held->second) : std::nullopt);
    }

    MetaGameClient::SuccessCallback UnlessSuccessful(MetaGameClient::SuccessCallback then) const {
        // Copies the whole rollback into the callback, because the local object is gone by the
        // time the reply comes. Keys remembered after this call are therefore not covered.
        return [*this, then = std::move(then)](bool success) {
            if (!success) {
                // Comes before the caller's callback, so that a callback told of a failure already
                // sees the old values in the cache.
                Restore();
            }
            then(success);
        };
    }

private:
    // With a cache of {a: 1}, setting a to 2 and b to 3 remembers a as 1 and b as absent. On
    // failure a becomes 1 again and b is erased. Keys that were not remembered stay as they are.
    void Restore() const {
        for (const auto& [key, value] : m_before) {
            if (value) {
                (*m_cache)[key] = *value;
            } else {
                m_cache->erase(key);
            }
        }
    }

    KeyValueData* m_cache;
    std::map<std::string, std::optional<std::string>> m_before;
};

} // namespace

// Falls back to Development, so a game that wants another server must call InitInstance before
// anything asks for the instance; afterwards that call throws.
MetaGameClient& MetaGameClient::Instance() {
    if (!HasInstance()) {
        InitInstance(tussel::Server::Development);
    }
    return *LiveInstance();
}

bool MetaGameClient::HasInstance() {
    return static_cast<bool>(LiveInstance());
}

// Asking again for the same server changes nothing, so several places may call this without
// knowing which is first.
void MetaGameClient::InitInstance(tussel::Server server) {
    if (HasInstance()) {
        if (LiveInstance()->m_server != server) {
            throw std::logic_error(
                fmt::format("MetaGameClient has already been initialized for a different server ({}, {})",
                            EnumName(server), EnumName(LiveInstance()->m_server)));
        }
        return;
    }
    Log::Info("Initializing MetaGameClient with server {}.", EnumName(server));
    // Added under the world's Kept() node, which is what carries the client across scenes.
    LiveInstance() = World::Current().Kept().AddChild("MetaGameClient").Add<MetaGameClient>(server);
}

// The definitions are looked up before m_api is built from the first of them, which relies on
// m_serverDef being declared ahead of m_api. value() throws if there is no definition, so a client
// without a server address cannot exist.
MetaGameClient::MetaGameClient(tussel::Server server)
    : m_server(server), m_serverDef(ServerDefinition::ForServer(server, WorldLocal<ConnectSettings>()).value()),
      m_privateServerDef(PrivateServerDefinition::ForServer(server, WorldLocal<ConnectSettings>()).value()),
      m_api(m_serverDef, {.TrustedCa = WorldLocal<ConnectSettings>().TrustedCa}, World::Current().GetClock()) {
    // The listeners are attached before any request can be sent, so no reply can arrive unheard.
    m_api.OnGachaTimersReset.Listen([this] { OnGachaTimersReset(); });
    m_api.OnItemChanges.Listen([](const Protocol::Inventory& changes) {
        MetaGameConfig& config = MetaGameConfig::Instance();
        config.Inventory.Update(config, changes);
    });
    m_api.OnEventsReceived.Listen([this](const auto& events) { HandleServerEvents(m_api, events); });
    m_api.OnUpgradeRequired.Listen([this](const auto& notice) { OnUpgradeRequired.Invoke(notice); });
    m_api.OnServerInMaintainanceMode.Listen([this](const auto& notice) { OnServerInMaintainanceMode.Invoke(notice); });
    // The counterpart of TryFlushProcessedEvents in Update, which gets its chance to send at each
    // call.
    LoadPendingProcessedEvents();
}

// m_api goes first, so that timers set by a reply are in place before the rest of the step.
// Calling this again within a frame still delivers replies, but moves the timers by 0.
void MetaGameClient::Update() {
    m_api.Update();
    const float elapsed = TakeFrameTime();
    m_dailyGachaTimer.Update(elapsed);
    m_videoGachaTimer.Update(elapsed);
    for (auto& [type, timer] : m_gameModeKeyCapTimers) {
        timer.Update(elapsed);
    }
    WorldLocal<ServerClock>().UpdateServerTime(m_api);
    TryFlushProcessedEvents(m_api, elapsed);
}

float MetaGameClient::TakeFrameTime() {
    const int frame = Time::FrameCount();
    // Stores the current frame and compares it with the one stored before. If frame 10 lasts 0.02
    // seconds, its first call returns 0.02 and a second one 0, so a loop waiting for a reply does
    // not make the timers run ahead. The initial -1 matches no frame, so the first call counts.
    return std::exchange(m_lastTimedFrame, frame) != frame ? Time::UnscaledDelta() : 0;
}

void MetaGameClient::OnPause(bool paused) {
    if (paused) {
        WorldLocal<ServerClock>().Suspend();
    } else {
        WorldLocal<ServerClock>().Resume(m_api);
    }
}

void MetaGameClient::SendLoginRequest(std::string accessToken, std::string playerId, std::string clientVersion,
                                      std::int64_t clientSerialVersion, Receiver receiver,
                                      OnLoginRequestCompleted callback) {
    const auto onReply = [this, answer = For(receiver, std::move(callback))](
                             const std::string& jsonConfig, const Protocol::Inventory& inventory, UtcTime serverTime,
                             LoginFailureCause cause) {
        // The login is applied before the caller hears of it, and even if the receiver is gone. A
        // configuration that could not be applied is passed on as an empty text, so the caller has
        // one test for both kinds of failure; the cause goes through unchanged.
        answer(ApplyLogin(jsonConfig, inventory, serverTime) ? jsonConfig : std::string(), cause);
    };
    m_api.AsyncLogin(std::move(accessToken), std::move(playerId), std::move(clientVersion), clientSerialVersion,
                     onReply);
}

bool MetaGameClient::ApplyLogin(const std::string& jsonConfig, const Protocol::Inventory& inventory,
                                UtcTime serverTime) {
    if (jsonConfig.empty()) {
        return false;
    }
    try {
        MetaGameConfig& config = MetaGameConfig::Instance();
        // Parsing must come first, because the inventory update takes the configuration as its
        // reference.
        config.Parse(jsonConfig);
        config.Inventory.Update(config, inventory);
    } catch (const std::exception& failure) {
        Log::Exception(failure, "applying the login reply");
        return false;
    }
    // Stands apart from the try block: the configuration is in place by now, and trouble with the
    // clock does not turn the login into a failure.
    Log::Guarded("starting the server clock", [&] { WorldLocal<ServerClock>().InitServerTime(m_api, serverTime); });
    return true;
}

UtcTime MetaGameClient::ServerTime() {
    return WorldLocal<ServerClock>().Now();
}

void MetaGameClient::QueryDailyGachaAvailability() {
    m_api.AsyncQueryDailyGachaAvailability(Replacing(m_dailyGachaTimer));
}

void MetaGameClient::QueryVideoGachaAvailability() {
    m_api.AsyncQueryVideoGachaAvailability(Replacing(m_videoGachaTimer));
}

void MetaGameClient::OnGachaTimersReset() {
    QueryVideoGachaAvailability();
    QueryDailyGachaAvailability();
}

void MetaGameClient::SendKeycapTimeoutsRequest() {
    m_api.AsyncQueryKeycapTimeouts([this](const std::optional<KeycapTimeoutResponse>& reply) {
        // Cleared before looking at the reply, so a failed request leaves no timers rather than
        // old ones.
        m_gameModeKeyCapTimers.clear();
        if (reply) {
            for (const KeycapTimeout& timeout : reply->times) {
                // The timer starts from the server's own time in the reply, so the device's clock
                // plays no part. If a type is listed twice, the later entry wins.
                m_gameModeKeyCapTimers.insert_or_assign(timeout.type, KeyCapTimer(reply->currentUTC, timeout));
            }
        }
    });
}

void MetaGameClient::SendSetNameRequest(std::string newName, Receiver receiver,
                                        TusselApiClient::SetNameCallback callback) {
    m_api.AsyncSetName(std::move(newName), For(receiver, std::move(callback)));
}

void MetaGameClient::SendSetAvatarRequest(int newAvatar, Receiver receiver, SuccessCallback callback) {
    // The game counts avatars from 0 and the backend from 1: avatar 3 is sent as 4, and
    // PlayerAvatar turns a 4 back into 3.
    m_api.AsyncSetAvatar(newAvatar + 1, For(receiver, std::move(callback)));
}

void MetaGameClient::SendLeaderboardRequest(Receiver receiver, TusselApiClient::LeaderboardCallback callback) {
    m_api.AsyncGetLeaderboard(For(receiver, std::move(callback)));
}

void MetaGameClient::SendRefreshDataRequest(Receiver receiver, SuccessCallback callback) {
    SendRefreshDataRequest({}, receiver, std::move(callback));
}

void MetaGameClient::SendRefreshDataRequest(std::vector<std::string> keys, Receiver receiver,
                                            SuccessCallback callback) {
    m_api.AsyncGetData(std::move(keys), [this, answer = For(receiver, std::move(callback))](const auto& data) {
        if (data) {
            // Replaces instead of merging: if the cache holds a and b and the reply brings only a,
            // b is gone. A failed request leaves the cache untouched.
            m_playerKeyValueData = *data;
        }
        answer(data.has_value());
    });
}

// An empty value is stored like any other; removing a key takes SendDeleteDataRequest.
void MetaGameClient::SendSetDataRequest(const KeyValueData& pairs, Receiver receiver, SuccessCallback callback) {
    DataRollback rollback(m_playerKeyValueData);
    for (const auto& [key, value] : pairs) {
        rollback.Remember(key);
        m_playerKeyValueData[key] = value;
    }
    m_api.AsyncSetData(pairs, rollback.UnlessSuccessful(For(receiver, std::move(callback))));
}

void MetaGameClient::SendDeleteDataRequest(const std::vector<std::string>& keys, Receiver receiver,
                                           SuccessCallback callback) {
    DataRollback rollback(m_playerKeyValueData);
    for (const std::string& key : keys) {
        // Keys that the cache lacks need no rollback, but are still sent, since the backend may
        // hold keys that were not fetched.
        if (m_playerKeyValueData.contains(key)) {
            rollback.Remember(key);
            m_playerKeyValueData.erase(key);
        }
    }
    m_api.AsyncDeleteData(keys, rollback.UnlessSuccessful(For(receiver, std::move(callback))));
}

void MetaGameClient::SendPurchaseRequest(ItemList items, ItemList payments, Receiver receiver, ItemsCallback callback) {
    m_api.AsyncPurchase(std::move(items), std::move(payments), For(receiver, std::move(callback)));
}

void MetaGameClient::SendOpenVideoGachaRequest(Receiver receiver, ItemsCallback callback) {
    m_api.AsyncOpenVideoGacha([this, answer = For(receiver, std::move(callback))](const auto& items) {
        // Opening changes when the next one is available, so the timer is queried again, also
        // after a failed opening or when the caller's callback throws.
        TryFinally([&] { answer(items); }, [this] { QueryVideoGachaAvailability(); });
    });
}

void MetaGameClient::SendOpenDailyGachaRequest(Receiver receiver, ItemsCallback callback) {
    m_api.AsyncOpenDailyGacha([this, answer = For(receiver, std::move(callback))](const auto& items) {
        TryFinally([&] { answer(items); }, [this] { QueryDailyGachaAvailability(); });
    });
}

void MetaGameClient::SendOpenTierGachaRequest(Receiver receiver, ItemsCallback callback) {
    m_api.AsyncOpenTierGacha(For(receiver, std::move(callback)));
}

void MetaGameClient::SendSetSeenRequest(ItemList items, Receiver receiver, SuccessCallback callback) {
    m_api.AsyncSetSeen(std::move(items), For(receiver, std::move(callback)));
}

void MetaGameClient::SendSetUnseenRequest(ItemList items, Receiver receiver, SuccessCallback callback) {
    m_api.AsyncSetUnseen(std::move(items), For(receiver, std::move(callback)));
}

void MetaGameClient::SendUnlockAllRequest(Receiver receiver, SuccessCallback callback) {
    m_api.AsyncUnlockAll(For(receiver, std::move(callback)));
}

void MetaGameClient::SendResetGachaTimeoutsRequest(Receiver receiver, SuccessCallback callback) {
    m_api.AsyncResetGachaTimeouts(For(receiver, std::move(callback)));
}

void MetaGameClient::SendMatchmakingStartRequest(tussel::BattleType battleType, std::int64_t character,
                                                 Receiver receiver, SuccessCallback callback) {
    // The matchmaking client is chosen at the moment of the call. Switching with
    // SetActiveMatchmaking affects later requests, not those already sent.
    ActiveMatchmaking().AsyncBeginMatchmaking(battleType, character, For(receiver, std::move(callback)));
}

void MetaGameClient::SendMatchmakingCancelRequest(Receiver receiver, SuccessCallback callback) {
    ActiveMatchmaking().AsyncCancelMatchmaking(For(receiver, std::move(callback)));
}

void MetaGameClient::SendMatchStartRequest(bool force, Receiver receiver, SuccessCallback callback) {
    ActiveMatchmaking().AsyncTryStartMatch(For(receiver, std::move(callback)), force);
}

void MetaGameClient::SendBattleResult(BattleOutcome outcome, Receiver receiver, SuccessCallback callback) {
    m_api.AsyncStoreBattleResult(outcome, For(receiver, std::move(callback)));
}

void MetaGameClient::SendBattleResultsRequest(Receiver receiver, TusselApiClient::BattleResultCallback callback) {
    m_api.AsyncQueryBattleResult(For(receiver, std::move(callback)));
}

void MetaGameClient::SendBattleRewardsRequest() {
    // Lowered until the reply comes, so the flag tells a caller that polls whether this request
    // has been answered.
    m_havePendingBattleRewards = false;
    m_api.AsyncQueryBattleRewards([this](const std::optional<ItemList>& items) {
        m_havePendingBattleRewards = true;
        if (items) {
            // Items are appended, so the rewards of several requests add up until
            // ClearBattleRewards is called.
            m_battleRewards.insert(m_battleRewards.end(), items->begin(), items->end());
        }
    });
}

// Does not cancel a request under way: its reply raises the flag again and may add items.
void MetaGameClient::ClearBattleRewards() {
    m_havePendingBattleRewards = false;
    m_battleRewards.clear();
}

void MetaGameClient::HandlePendingBattleRewards(Receiver receiver, std::function<void()> callback) {
    m_api.AsyncQueryPendingBattleRewards([this, answer = For(receiver, std::move(callback))](const auto& battleIds) {
        // Answers here because the loop below would send nothing, and the callback would then
        // never run.
        if (!battleIds || battleIds->empty()) {
            answer();
            return;
        }
        const std::size_t count = battleIds->size();
        NetClient::Log::Info(fmt::format("There are pending results for {} battle{}.", count, count == 1 ? "" : "s"));
        // Each query gets its own copy of this function, so the count is shared through a pointer.
        // With three battles it goes 3, 2, 1, 0, and the last reply calls back, in whatever order
        // they come. Failed replies count too, or one failure would keep the caller waiting
        // forever.
        const auto onRewards = [answer, stillPending = std::make_shared<std::size_t>(count)](const auto&) {
            if (--*stillPending == 0) {
                answer();
            }
        };
        for (const std::int64_t battleId : *battleIds) {
            NetClient::Log::Info(fmt::format("Querying battle results for battle {}.", battleId));
            m_api.AsyncQueryBattleRewards(battleId, onRewards);
        }
    });
}

} // namespace tussel
