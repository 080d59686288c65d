#pragma once

#include "lockstep/events/event_dispatcher.h"
#include "lockstep/network/lockstep_transport.h"
#include "lockstep/session/lockstep_game.h"
#include "lockstep/session/lockstep_stats.h"
#include "lockstep/session/replay_input_provider.h"

#include <map>

namespace tussel {

class AuthorityLink;

struct LockstepSessionArguments {
    LockstepMode Mode = LockstepMode::Local;
    LockstepSessionConfig Config;
    /// The game's own settings for the match, handed to ILockstepGame::CreateFrame.
    Bytes RuntimeConfig;

    /// Multiplayer: whoever knows it can take this session's slots, and a restart gets them back by it.
    std::string ClientId;
    /// Multiplayer: how many slots to ask for. In the other modes every player is local.
    int LocalPlayerCount = 1;
    /// Multiplayer: must outlive the session.
    ILockstepTransport* Transport = nullptr;
    /// Replay.
    std::shared_ptr<const ReplayInputProvider> ReplayProvider;

    /// When above 0, the match goes on from `FrameData`, the serialized verified frame of that number.
    int InitialFrame = 0;
    Bytes FrameData;

    /// For tests: simulates each verified tick once more, in a new frame copied from the one before it, and logs an
    /// error if the checksums differ. That finds any state kept outside the frame in the tick where it first counts.
    bool ResimulateEveryTick = false;
};

/// Runs one match of an ILockstepGame at its tick rate, and owns its frames.
///
/// Local and replay sessions simulate each tick exactly once. A multiplayer session keeps a verified frame, made from
/// confirmed inputs, and a predicted one ahead of it, which is simulated again whenever the verified one moves on.
/// The game's callbacks may pause the session, but must not destroy it.
class LockstepSession {
public:
    /// Verified ticks that one update may simulate while a multiplayer session catches up.
    static constexpr int MAX_CATCH_UP_TICKS = 120;
    /// The same for a local or replay session, which gives up the rest of the time.
    static constexpr int MAX_OFFLINE_TICKS = 10;

    /// Joins the match; the game hears nothing before the first update. Throws std::invalid_argument for arguments
    /// that do not suit the mode.
    LockstepSession(ILockstepGame& game, LockstepSessionArguments arguments);
    ~LockstepSession();

    /// Call it once for each drawn frame. The update that starts the game simulates no tick.
    void Update(Seconds elapsed);
    /// Local and replay only: simulates the next tick now, starting the game first if need be. False, and nothing
    /// simulated, when the session is paused or the replay has run out.
    bool Step();

    /// While paused nothing is polled or simulated, from the next tick on. Offline, that time is not caught up.
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }

    /// Has a local player's record carried by a coming tick. Online, only the first for each slot counts; a replay
    /// ignores it. Throws std::invalid_argument for a player that is not local, or a record that is too long.
    void SendPlayerData(int playerIndex, Bytes record);

    bool HasStarted() const { return m_verified != nullptr; }
    /// The input authority had no place for this session, which will never start.
    bool WasRefused() const;
    /// The prediction has reached the rollback window, and waits for confirmed inputs.
    bool IsStalling() const { return m_stalling; }
    bool IsReplayFinished() const;

    LockstepMode Mode() const { return m_arguments.Mode; }
    /// These two become the match's agreed settings when the game starts.
    const LockstepSessionConfig& Config() const { return m_arguments.Config; }
    ByteView RuntimeConfig() const { return m_arguments.RuntimeConfig; }
    /// Player indexes in rising order; empty until the game starts.
    const std::vector<int>& LocalPlayers() const { return m_localPlayers; }

    // The frames are null until the game starts. Ask again after each update: the predicted one may change places.

    LockstepFrame* VerifiedFrame() const { return m_verified.get(); }
    /// The newest frame, which is the verified one whenever nothing is predicted.
    LockstepFrame* PredictedFrame() const { return m_predicting ? m_predicted.get() : m_verified.get(); }
    /// The newest tick that the prediction has reached, or is on its way to in the update under way. While a tick's
    /// events are delivered the predicted frame is that tick's, so this is what says how late they come.
    int NewestPredictedTick() const;
    /// The tick before the newest, from which each verified tick is simulated again when resimulation is checked.
    const LockstepFrame* PreviousFrame() const { return m_previous.get(); }

    const LockstepStats& Stats() const { return m_stats; }

private:
    void TryStart();
    void CreateFrames();
    std::unique_ptr<LockstepFrame> CreateFrame() const;

    void UpdateOffline(Seconds elapsed);
    void PollOfflineInputs(int tick);

    void UpdateOnline();
    void SendLocalInputs(int dueTick);
    void AdvanceVerifiedFrame(int lastTick);
    void Predict(int lastTick);
    void GuessInputs(int tick);

    void SimulateVerified(const LockstepTickInputSet& inputs);
    void Simulate(LockstepFrame& frame, const LockstepTickInputSet& inputs);
    void Announce(LockstepFrame& frame);
    void CheckAgainstResimulation(const LockstepTickInputSet& inputs);
    void ReportChecksum();
    void RefreshStats();

    ILockstepGame& m_game;
    LockstepSessionArguments m_arguments;
    std::unique_ptr<AuthorityLink> m_link;
    std::vector<int> m_localPlayers;
    EventDispatcher m_events;
    LockstepStats m_stats;
    bool m_paused = false;

    std::unique_ptr<LockstepFrame> m_verified;
    std::unique_ptr<LockstepFrame> m_predicted;
    std::unique_ptr<LockstepFrame> m_previous;
    /// The inputs being put together for a local or predicted tick.
    LockstepTickInputSet m_nextInputs;
    std::int64_t m_simulationCount = 0;

    /// Offline: time not yet simulated, in ticks.
    double m_unspentTicks = 0;
    /// Local: records that wait for a tick, by player index.
    std::multimap<int, Bytes> m_waitingPlayerData;

    bool m_predicting = false;
    bool m_stalling = false;
    int m_newestPredictedTick = 0;
    /// While a prediction runs: the tick that it runs to.
    int m_predictionGoal = 0;
    int m_newestPolledTick = 0;
    /// Online: the inputs polled for ticks that are not verified yet, in the order of `m_localPlayers`.
    std::map<int, std::vector<Bytes>> m_polled;
};

} // namespace tussel
