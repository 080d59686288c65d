/*
 * Plays whole matches between four simulated clients over a network with latency, jitter and loss,
 * and adds up what happened. A SoakMatch owns the network and the peers and moves them on in steps
 * of a drawn frame; each Peer has a game, a session and a random player that supplies its input.
 * If asked to, it disconnects one peer for a while and puts a fresh one in its place, started from
 * the last verified frame. One generator runs through the whole soak, so the order of its draws is
 * part of what a seed means.
 */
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

// The clock of a soak match. The frame counts below are in this unit and not in simulation ticks,
// so 10 * 60 is ten seconds.
constexpr Seconds DRAWN_FRAME{1.0 / 60};
/// Far beyond any match, goals and their pauses included.
constexpr Seconds TIME_LIMIT{1800.0};
/// Peers play on after the end, as real ones do, which also gives the last checksums the time to be compared.
constexpr Seconds TIME_AFTER_THE_END{3.0};
constexpr int CHECKSUM_INTERVAL = 5;
// Of the latency: 100 ms come with 25 ms of jitter.
constexpr double JITTER_SHARE = 0.25;
/// When a peer may drop out, and for how long: once it has verified frames of its own, and within the first minute,
/// which every match lasts, for up to 8 seconds.
constexpr int EARLIEST_DROP_FRAME = 10 * 60;
constexpr int LATEST_DROP_FRAME = 60 * 60;
constexpr int LONGEST_ABSENCE_FRAMES = 8 * 60;

/// How a peer may differ from the others without meaning any harm.
struct Oddities {
    // Has this peer simulate with bots disabled and their difficulty set to Hard.
    bool HasBotSwitchesSet = false;
    // Sends a player record marked as a bot, although a RandomPlayer supplies the input.
    bool ClaimsToBeABot = false;
};

/// One client, with one player.
class Peer {
public:
    // The transport is copied out of `arguments` before they are moved into the session, which
    // holds because m_line is declared before m_session. `hasEnded` hands on what an earlier
    // client in this place has already seen.
    Peer(const AI& ai, const CompetitiveMode& mode, LockstepSessionArguments arguments, std::uint64_t seed,
         Oddities oddities, bool hasEnded = false)
        : m_mode(mode), m_random(seed), m_oddities(oddities), m_line(arguments.Transport),
          m_brains(ai.CreateBehaviorTree(mode.BattleType, BotDifficulty::Easy)),
          m_session(m_game, std::move(arguments)), m_hasEnded(hasEnded) {
        m_game.BotTreeRunner = m_brains;
        // A normal start announces the player first. A start from a snapshot goes straight to
        // playing, since the player is already part of that frame.
        m_game.Callbacks.OnGameStart.Listen([this] { Join(); });
        m_game.Callbacks.OnGameStartFromSnapshot.Listen([this] { Play(); });
        m_game.Callbacks.OnEvent.Listen(
            [this](const SimEventBase& event) { m_hasEnded |= event.Id() == EventMatchEnded::ID; });
    }

    SimGame& Game() { return m_game; }
    LockstepSession& Session() { return m_session; }
    bool HasEnded() const { return m_hasEnded; }
    Oddities Odd() const { return m_oddities; }
    ILockstepTransport& Line() const { return *m_line; }

    /// The switches are the process's, so they are set for as long as this peer simulates.
    void Update(Seconds elapsed) {
        if (m_oddities.HasBotSwitchesSet) {
            AIHelpers::DisableBots = true;
            AIHelpers::BotsDifficulty = BotDifficulty::Hard;
        }
        // Runs on every way out, an exception included, so the next peer to update in this process
        // finds the switches at their defaults.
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
        m_player.emplace(playerIndex, m_random.NextBits());
        Play();
    }

    /// A peer that rejoins learns its slot from the first input that it is asked for.
    void Play() {
        // Captures `this`, so a Peer must stay at its address for as long as its game may ask for
        // input.
        m_game.InputSource = [this](int, int playerIndex) {
            if (!m_player) {
                m_player.emplace(playerIndex, m_random.NextBits());
            }
            // Decides on the predicted frame, the newest state this client has, as a person at the
            // screen would.
            return m_player->NextInput(*static_cast<Frame*>(m_session.PredictedFrame()));
        };
    }

    const CompetitiveMode& m_mode;
    Random m_random;
    Oddities m_oddities;
    ILockstepTransport* m_line;
    std::optional<RandomPlayer> m_player;
    /// For the shadows.
    std::shared_ptr<BotBrains> m_brains;
    // Must be declared before the session, which is built on it and has to be destroyed first.
    SimGame m_game;
    LockstepSession m_session;
    bool m_hasEnded = false;
};

// Null for any other event. The cast is sound because the id is compared first.
template <class Event> const Event* As(const SimEventBase& event) {
    return event.Id() == Event::ID ? static_cast<const Event*>(&event) : nullptr;
}

void Count(SoakActivity& activity, const Frame& frame, const SimEventBase& event) {
    const auto* action = As<EventCharacterAction>(event);
    const auto* syncedAction = As<EventSyncedCharacterAction>(event);
    const auto* effect = As<EventSpawnEffect>(event);
    // Collecting a coin is recognized by its effect: the name in the spawned effect must equal the
    // one in the coin's spec.
    const auto* coin = dynamic_cast<const ArenaCoinSpec*>(GameData::GenericItemCollection().ArenaCoin.Instance());
    // EventAddScore stands for a goal in this mode and is counted under gems in the others.
    const bool isBallMode = frame.Global().GameModeEntity.Type == EntityTypes::ZezoveDoruGameMode;

    // Comparisons count as 0 or 1, so an event that does not match adds nothing.
    activity.Hits += event.Id() == EventCharacterDamaged::ID;
    activity.Deaths += event.Id() == EventCharacterDied::ID;
    activity.Supers += syncedAction && syncedAction->Type == CharacterActionType::ActivateSuper;
    activity.Grabs += action && action->Type == CharacterActionType::GrabItem;
    activity.CoinsCollected += effect && coin && effect->EffectName == coin->EffectName;
    (isBallMode ? activity.Goals : activity.GemsScored) += event.Id() == EventAddScore::ID;
}

class SoakMatch {
public:
    // The network's seed is drawn before the match's, as m_network is declared before m_config;
    // swapping the two members would change the outcome of every seed.
    SoakMatch(const AI& ai, const CompetitiveMode& mode, const SoakOptions& options, Random& random)
        : m_ai(ai), m_mode(mode), m_random(random), m_options(options),
          m_network(Conditions(options), random.NextBits()),
          m_config(RuntimeConfig::ToByteArray(mode.Config(static_cast<int>(random.NextBits())))) {
        for (int peer = 0; peer < MAX_PLAYERS; ++peer) {
            const Oddities oddities{.HasBotSwitchesSet = options.HasOddPeers && peer == 0,
                                    .ClaimsToBeABot = options.HasOddPeers && peer == 1};
            m_peers.emplace_back(ai, mode, Arguments(peer), random.NextBits(), oddities);
        }
        if (options.HasRejoins) {
            // Gives a frame from 600 to 3599.
            m_dropFrame =
                EARLIEST_DROP_FRAME + static_cast<int>(random.NextBits() % (LATEST_DROP_FRAME - EARLIEST_DROP_FRAME));
            // At least one frame and at most 480 after the drop, so the two never fall on the same
            // frame.
            m_rejoinFrame = m_dropFrame + 1 + static_cast<int>(random.NextBits() % LONGEST_ABSENCE_FRAMES);
            // One of peers 1 to 3. Peer 0 has to stay, because the activity is counted through a
            // subscription to its game.
            m_dropped = 1 + static_cast<int>(random.NextBits() % (MAX_PLAYERS - 1));
        }
    }

    void Play(SoakReport& report) {
        // Held in a local so that counting goes on until Play returns, the time after the end
        // included.
        const Subscription counting = CountActivity(report.Activity);
        // The time limit is reached after about 108,000 frames and stops a match that some peer
        // never sees end.
        while (!HasEnded() && m_frame * DRAWN_FRAME < TIME_LIMIT) {
            if (m_frame == m_dropFrame) {
                Drop();
            } else if (m_frame == m_rejoinFrame) {
                Rejoin();
                ++report.Rejoins;
            }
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

    LockstepSessionArguments Arguments(int peer) {
        return {.Mode = LockstepMode::Multiplayer,
                .Config = {.PlayerCount = MAX_PLAYERS, .ChecksumInterval = CHECKSUM_INTERVAL},
                .RuntimeConfig = m_config,
                .ClientId = std::to_string(peer),
                .Transport = &m_network.Connect(),
                .ResimulateEveryTick = m_options.ResimulateEveryTick};
    }

    /// A dropped peer is missed by the others, but still counts towards the end until it is back.
    bool HasEnded() const { return std::ranges::all_of(m_peers, &Peer::HasEnded); }

    Peer& Dropped() { return *std::next(m_peers.begin(), m_dropped); }

    // The cast holds because Arguments takes each peer's transport from m_network.
    void Drop() { static_cast<SimulatedNetwork::Connection&>(Dropped().Line()).Disconnect(); }

    /// A fresh client in its place, which goes on from what the one that dropped out last verified.
    void Rejoin() {
        Peer& earlier = Dropped();
        // The client id is the same as before, but the connection is new.
        LockstepSessionArguments arguments = Arguments(m_dropped);
        arguments.InitialFrame = earlier.Session().VerifiedFrame()->Number;
        arguments.FrameData = earlier.Session().VerifiedFrame()->Serialize();
        // The new peer goes in behind the old one, which is still being read, and only then is the
        // old one erased. With m_dropped at 2 the new one enters at 3 and moves down to 2, so the
        // index stays right.
        m_peers.emplace(std::next(m_peers.begin(), m_dropped + 1), m_ai, m_mode, std::move(arguments),
                        m_random.NextBits(), earlier.Odd(), earlier.HasEnded());
        m_peers.erase(std::next(m_peers.begin(), m_dropped));
    }

    void Advance() {
        // The network moves first, so that peers update with what has arrived by this frame.
        m_network.Advance(DRAWN_FRAME);
        for (int index = 0; Peer & peer : m_peers) {
            // With a drop at frame 700 and a return at 760, the peer is not updated in frames 700
            // to 759. Without rejoins m_dropped is -1, which no index equals.
            if (index++ != m_dropped || m_frame < m_dropFrame || m_frame >= m_rejoinFrame) {
                peer.Update(DRAWN_FRAME);
            }
        }
        ++m_frame;
    }

    /// From the frames and not from delivered events, of which some are only predicted.
    Subscription CountActivity(SoakActivity& activity) {
        return m_peers.front().Game().Callbacks.OnSimulateFinished.Add([&activity](const Frame& frame) {
            // Predicted frames may be simulated again with other input, and their events would
            // then be counted more than once.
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
                    // Counts ticks and not shadows: two of them in one frame add 1.
                    break;
                }
            }
        });
    }

    void AddTo(SoakReport& report) {
        if (HasEnded()) {
            ++report.Matches;
        } else {
            // Also raises the error count of the report, as RunSoak takes that from Log.
            Log::Error("A match did not reach its end on every peer");
        }
        // Taken once from the authority, as the peers all play the same ticks; rollbacks differ by
        // peer and are summed.
        report.Ticks += m_network.Authority().NewestTick();
        report.Desyncs += m_network.DesyncCount();
        for (Peer& peer : m_peers) {
            report.Rollbacks += peer.Session().Stats().Rollbacks;
        }
    }

    const AI& m_ai;
    const CompetitiveMode& m_mode;
    // Shared with the other matches, which go on drawing where this one stopped.
    Random& m_random;
    const SoakOptions& m_options;
    // Declared before the peers, so it outlives them: their sessions hold pointers to its
    // connections.
    SimulatedNetwork m_network;
    Bytes m_config;
    // A list, because the peers' callbacks capture their address: adding or erasing one leaves the
    // others in place.
    std::list<Peer> m_peers;
    int m_frame = 0;
    /// Without rejoins, no frame.
    int m_dropFrame = -1;
    int m_rejoinFrame = -1;
    int m_dropped = -1;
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
    // Read before the AI is loaded, so errors logged while loading count as well.
    const int errorsBefore = Log::ErrorCount();
    const AI ai = AI::Load();
    Random random(options.Seed);
    SoakReport report;
    for (int match = 0; match < options.Matches; ++match) {
        // The modes take turns: matches 0 to 3 play coins, gems, ball and coins. Each match is a
        // temporary, gone with its network and peers before the next one starts.
        SoakMatch(ai, COMPETITIVE_MODES[match % COMPETITIVE_MODES.size()], options, random).Play(report);
    }
    report.Errors = Log::ErrorCount() - errorsBefore;
    return report;
}

} // namespace tussel
