#pragma once

#include "lockstep/session/lockstep_game.h"
#include "sim/state/frame.h"
#include "sim/systems/host/system_setup.h"

namespace tussel {

class BotBrains;

/// What a game tells those who watch it.
struct SimGameCallbacks {
    CallbackList<> OnGameStart;
    CallbackList<> OnGameStartFromSnapshot;
    /// After each simulation of a tick, verified or predicted.
    CallbackList<const Frame&> OnSimulateFinished;
    /// Every event of this game, after the subscribers of its type, who hear those of all games.
    CallbackList<const SimEventBase&> OnEvent;
    /// With the tick, and the hash code of the event.
    CallbackList<int, std::int32_t> OnEventCancelled;
    CallbackList<const LockstepTickInputSet&> OnInputConfirmed;
    CallbackList<int, std::uint64_t> OnChecksumComputed;
    CallbackList<int> OnDesync;
};

/// Hosts one match for a LockstepSession: makes its frames and runs its ticks. Any number may live side by side. The
/// content (SimContent) must be in use for as long as the match lasts.
class SimGame final : public ILockstepGame {
public:
    using SystemFactory = std::function<SystemList(SimGame&)>;

    /// Asked once for each new tick and local player. Without it, nobody touches anything.
    std::function<Input(int tick, int playerIndex)> InputSource;
    SimGameCallbacks Callbacks;
    /// Set it before the game starts. Without brains no bot acts, not even a shadow, so all peers need them.
    std::weak_ptr<BotBrains> BotTreeRunner;

    explicit SimGame(SystemFactory createSystems = SystemSetup::CreateSystems);

    /// For a configuration with UsePredictionArea. The centre is in the view's axes.
    void SetPredictionArea(FixedVector3 center, Fixed radius);

    const SimFrameContext& Context() const { return *m_context; }

    void SetSessionMode(LockstepMode mode) override;
    std::unique_ptr<LockstepFrame> CreateFrame(const LockstepSessionConfig& config, ByteView runtimeConfig) override;
    void InitializeFrame(LockstepFrame& frame) override;
    /// Nothing that a system throws or a peer sends stops a tick: it is logged, and the rest of the tick runs.
    void Simulate(LockstepFrame& frame) override;
    Bytes PollInput(int tick, int playerIndex) override;

    void OnGameStart() override;
    void OnGameStartFromSnapshot() override;
    void OnSimulateFinished(const LockstepFrame& frame) override;
    void OnEvent(const SimEventBase& event) override;
    void OnEventCancelled(int tick, std::int32_t hashCode) override;
    void OnInputConfirmed(const LockstepTickInputSet& inputs) override;
    void OnChecksumComputed(int tick, std::uint64_t checksum) override;
    void OnDesync(int tick) override;

private:
    void SetUpMatch(const LockstepSessionConfig& config, ByteView runtimeConfig);

    SystemFactory m_createSystems;
    std::shared_ptr<SimFrameContext> m_context;
};

} // namespace tussel
