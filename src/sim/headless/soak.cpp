#include "sim/headless/soak.h"

#include "base/log.h"
#include "base/scope_exit.h"
#include "lockstep/network/simulated_network.h"
#include "lockstep/session/lockstep_session.h"
#include "sim/headless/headless_match.h"
#include "sim/headless/random_player.h"
#include "sim/state/config/game_data.h"
#include "sim/state/events/events.h"
#include "sim/state/modes/arena_game_mode_spec.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/ai_helpers.h"
#include "sim/systems/host/sim_game.h"

#include <list>

namespace tussel {
namespace {

constexpr Seconds DRAWN_FRAME{1.0 / 60};
/// Far beyond any match, goals and their pauses included.
constexpr Seconds TIME_LIMIT{1800.0};
/// Peers play on after the end, as real ones do, which also gives the last checksums the time to be compared.
constexpr Seconds TIME_AFTER_THE_END{3.0};
constexpr int CHECKSUM_INTERVAL = 5;
constexpr double JITTER_SHARE = 0.25;

/// How a peer may differ from the others without meaning any harm.
struct Oddities {
    bool HasBotSwitchesSet = false;
    bool ClaimsToBeABot = false;
};

/// One client, with one player.
class Peer {
public:
    Peer(const AI& ai, const CompetitiveMode& mode, LockstepSessionArguments arguments, std::uint64_t seed,
         Oddities oddities)
        : m_mode(mode), m_random(seed), m_oddities(oddities),
          m_brains(ai.CreateBehaviorTree(mode.BattleType, BotDifficulty::Easy)),
          m_session(m_game, std::move(arguments)) {
        m_game.BotTreeRunner = m_brains;
        m_game.Callbacks.OnGameStart.Listen([this] { Join(); });
        m_game.Callbacks.OnEvent.Listen(
            [this](const SimEventBase& event) { m_hasEnded |= event.Id() == EventMatchEnded::ID; });
    }

    SimGame& Game() { return m_game; }
    LockstepSession& Session() { return m_session; }
    bool HasEnded() const { return m_hasEnded; }

    /// The switches are the process's, so they are set for as long as this peer simulates.
    void Update(Seconds elapsed) {
        if (m_oddities.HasBotSwitchesSet) {
            AIHelpers::DisableBots = true;
            AIHelpers::BotsDifficulty = BotDifficulty::Hard;
        }
        const ScopeExit reset([] {
            AIHelpers::DisableBots = false;
            AIHelpers::BotsDifficulty = BotDifficulty::Auto;
        });
        m_session.Update(elapsed);
    }

private:
    void Join() {
        const int playerIndex = m_session.LocalPlayers().front();
        RuntimePlayer record = m_mode.DrawPlayer(playerIndex, m_random);
        record.IsBot = m_oddities.ClaimsToBeABot;
        m_session.SendPlayerData(playerIndex, RuntimePlayer::ToByteArray(record));
        m_game.InputSource = [this, player = RandomPlayer(playerIndex, m_random.NextBits())](int, int) mutable {
            return player.NextInput(*static_cast<Frame*>(m_session.PredictedFrame()));
        };
    }

    const CompetitiveMode& m_mode;
    Random m_random;
    Oddities m_oddities;
    /// For the shadows.
    std::shared_ptr<BotBrains> m_brains;
    SimGame m_game;
    LockstepSession m_session;
    bool m_hasEnded = false;
};

template <class Event> const Event* As(const SimEventBase& event) {
    return event.Id() == Event::ID ? static_cast<const Event*>(&event) : nullptr;
}

void Count(SoakActivity& activity, const Frame& frame, const SimEventBase& event) {
    const auto* action = As<EventCharacterAction>(event);
    const auto* syncedAction = As<EventSyncedCharacterAction>(event);
    const auto* effect = As<EventSpawnEffect>(event);
    const auto* coin = dynamic_cast<const ArenaCoinSpec*>(GameData::GenericItemCollection().ArenaCoin.Instance());
    const bool isBallMode = frame.Global().GameModeEntity.Type == EntityTypes::ZezoveDoruGameMode;

    activity.Hits += event.Id() == EventCharacterDamaged::ID;
    activity.Deaths += event.Id() == EventCharacterDied::ID;
    activity.Supers += syncedAction && syncedAction->Type == CharacterActionType::ActivateSuper;
    activity.Grabs += action && action->Type == CharacterActionType::GrabItem;
    activity.CoinsCollected += effect && coin && effect->EffectName == coin->EffectName;
    (isBallMode ? activity.Goals : activity.GemsScored) += event.Id() == EventAddScore::ID;
}

class SoakMatch {
public:
    SoakMatch(const AI& ai, const CompetitiveMode& mode, const SoakOptions& options, Random& random)
        : m_network(Conditions(options), random.NextBits()) {
        const Bytes config = RuntimeConfig::ToByteArray(mode.Config(static_cast<int>(random.NextBits())));
        for (int peer = 0; peer < MAX_PLAYERS; ++peer) {
            LockstepSessionArguments arguments{
                .Mode = LockstepMode::Multiplayer,
                .Config = {.PlayerCount = MAX_PLAYERS, .ChecksumInterval = CHECKSUM_INTERVAL},
                .RuntimeConfig = config,
                .ClientId = std::to_string(peer),
                .Transport = &m_network.Connect(),
                .ResimulateEveryTick = options.ResimulateEveryTick};
            const Oddities oddities{.HasBotSwitchesSet = options.HasOddPeers && peer == 0,
                                    .ClaimsToBeABot = options.HasOddPeers && peer == 1};
            m_peers.emplace_back(ai, mode, std::move(arguments), random.NextBits(), oddities);
        }
    }

    void Play(SoakReport& report) {
        const Subscription counting = CountActivity(report.Activity);
        for (Seconds time{}; !HasEnded() && time < TIME_LIMIT; time += DRAWN_FRAME) {
            Advance();
        }
        for (Seconds time{}; time < TIME_AFTER_THE_END; time += DRAWN_FRAME) {
            Advance();
        }
        AddTo(report);
    }

private:
    static NetworkConditions Conditions(const SoakOptions& options) {
        const Seconds latency = std::chrono::milliseconds(options.LatencyMs);
        return {.Latency = latency,
                .Jitter = latency * JITTER_SHARE,
                .Loss = static_cast<float>(options.LossPercent) / 100};
    }

    bool HasEnded() const { return std::ranges::all_of(m_peers, &Peer::HasEnded); }

    void Advance() {
        m_network.Advance(DRAWN_FRAME);
        for (Peer& peer : m_peers) {
            peer.Update(DRAWN_FRAME);
        }
    }

    /// From the frames and not from delivered events, of which some are only predicted.
    Subscription CountActivity(SoakActivity& activity) {
        return m_peers.front().Game().Callbacks.OnSimulateFinished.Add([&activity](const Frame& frame) {
            if (!frame.IsVerified) {
                return;
            }
            for (const SimEventBase* event = frame.NewestEvent(); event; event = event->Next) {
                Count(activity, frame, *event);
            }
            // Only read: the frame's ranges cannot be had from a const one.
            for (const Character& character : const_cast<Frame&>(frame).GetAllCharacters()) {
                if (character.Fields.BotBehavior == BotBehavior::DevuRavovShadow) {
                    ++activity.ShadowTicks;
                    break;
                }
            }
        });
    }

    void AddTo(SoakReport& report) {
        if (HasEnded()) {
            ++report.Matches;
        } else {
            Log::Error("A match did not reach its end on every peer");
        }
        report.Ticks += m_network.Authority().NewestTick();
        report.Desyncs += m_network.DesyncCount();
        for (Peer& peer : m_peers) {
            report.Rollbacks += peer.Session().Stats().Rollbacks;
        }
    }

    SimulatedNetwork m_network;
    std::list<Peer> m_peers;
};

} // namespace

Json SoakActivity::Summary() const {
    return Json::Object{{"hits", Hits},   {"deaths", Deaths},        {"supers", Supers},
                        {"grabs", Grabs}, {"coins", CoinsCollected}, {"gems", GemsScored},
                        {"goals", Goals}};
}

Json SoakReport::Summary(bool withActivity) const {
    Json summary = Json::Object{
        {"matches", Matches}, {"ticks", Ticks}, {"rollbacks", Rollbacks}, {"desyncs", Desyncs}, {"errors", Errors}};
    if (withActivity) {
        summary["activity"] = Activity.Summary();
    }
    return summary;
}

SoakReport RunSoak(const SoakOptions& options) {
    const int errorsBefore = Log::ErrorCount();
    const AI ai = AI::Load();
    Random random(options.Seed);
    SoakReport report;
    for (int match = 0; match < options.Matches; ++match) {
        SoakMatch(ai, COMPETITIVE_MODES[match % COMPETITIVE_MODES.size()], options, random).Play(report);
    }
    report.Errors = Log::ErrorCount() - errorsBefore;
    return report;
}

} // namespace tussel
