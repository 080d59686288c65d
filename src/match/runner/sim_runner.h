#pragma once

#include "engine/scene/world.h"
#include "lockstep/session/lockstep_session.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/runtime_player.h"
#include "sim/systems/host/sim_game.h"

namespace tussel {

/// Runs one match inside the engine's frame, ahead of all other updates, and tells the SimCallbacks about it.
/// It lasts until it is shut down, or its scene goes.
class SimRunner final : public Component {
public:
    struct StartParameters {
        tussel::RuntimeConfig RuntimeConfig;
        LockstepSessionConfig DeterministicConfig;
        std::shared_ptr<const ReplayInputProvider> ReplayProvider;
        LockstepMode GameMode = LockstepMode::Multiplayer;
        /// When above 0, the match goes on from `FrameData`.
        int InitialFrame = 0;
        Bytes FrameData;
        std::string RunnerId;
    };

    static constexpr int UPDATE_ORDER = -1000;

    /// The game starts on a later update. Online, this device joins with a slot of its own and one for each bot that
    /// it plays; outside a relay room that throws, and nothing is created.
    static SimRunner& StartGame(std::string clientId, int playerCount, StartParameters parameters, int localBotCount);
    /// The runner of the running match, or null.
    static SimRunner* Default();

    /// The frames stay readable. Offline, the time that it stands still is not caught up.
    void SetUpdatesStopped(bool stopped) { m_session->SetPaused(stopped); }
    bool AreUpdatesStopped() const { return m_session->IsPaused(); }
    /// Safe to call from any hook or event handler of the match.
    void Shutdown();

    /// Both are null until the game has started. Ask again each time: the newest frame changes places.
    Frame* CurrentFrame() const { return static_cast<Frame*>(m_session->PredictedFrame()); }
    Frame* VerifiedFrame() const { return static_cast<Frame*>(m_session->VerifiedFrame()); }
    const std::vector<int>& LocalPlayers() const { return m_session->LocalPlayers(); }
    void SendPlayerData(int playerIndex, const RuntimePlayer& player);

    SimGame& Game() { return m_game; }
    const LockstepSession& Session() const { return *m_session; }

private:
    void OnUpdate() override;
    void OnDestroy() override { Shutdown(); }
    int UpdateOrder() const override { return UPDATE_ORDER; }

    void ConnectGame();
    template <class Tell> void Notify(Tell tell);
    /// True once the map's scene is there.
    bool LoadMapScene();
    Seconds TakeElapsedTime();

    SimGame m_game;
    std::unique_ptr<LockstepSession> m_session;
    tussel::RuntimeConfig m_runtimeConfig;
    std::optional<SceneLoad> m_sceneLoad;
    double m_lastUpdate = Time::RealNow();
    bool m_shutDown = false;
};

} // namespace tussel
