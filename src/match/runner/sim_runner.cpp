/*
 * Builds a runner object around a lockstep session and drives that session from the engine's
 * update. StartGame attaches the game's callbacks, creates the session and then records the runner
 * as the default one. Each update measures the elapsed time, holds the session back while the
 * map's scene loads, advances it and lets the listeners refresh the view. What happens inside the
 * simulation reaches the same listeners through Notify. Shutdown ends all this once, whether it is
 * called directly or by the object's destruction.
 */
#include "match/runner/sim_runner.h"

#include "base/log.h"
#include "lockstep/navigation/sim_map.h"
#include "lockstep/sim_log.h"
#include "match/relay/relay_network.h"
#include "match/runner/sim_callbacks.h"
#include "match/specs/spec_asset.h"
#include "sim/state/config/simulation_config.h"

namespace tussel {
namespace {

struct DefaultRunner {
    WeakHandle<SimRunner> Runner;
};

void CompleteRuntimeConfig(RuntimeConfig& config) {
    EngineDB::Init();
    // A config chosen by the caller is kept; otherwise the first one in the database is taken.
    if (config.SimulationConfig.IsEmpty()) {
        const auto all = AssetResolver::Database().All<SimulationConfig>();
        if (all.empty()) {
            throw std::runtime_error("The content has no SimulationConfig.");
        }
        config.SimulationConfig.Guid = all.front()->Guid;
    }
}

ILockstepTransport& OpenRelayTransport() {
    RelayClient& relay = RelayNetwork::Client();
    if (!relay.IsConnected()) {
        throw std::logic_error("Not connected to the relay service");
    }
    if (!relay.IsInRoom()) {
        throw std::logic_error("Can't start networked game when not in a room");
    }
    return relay.OpenTransport();
}

} // namespace

SimRunner& SimRunner::StartGame(std::string clientId, int playerCount, StartParameters parameters, int localBotCount) {
    SimLog::Info("Starting Game");
    CompleteRuntimeConfig(parameters.RuntimeConfig);
    const bool online = parameters.GameMode == LockstepMode::Multiplayer;
    ILockstepTransport* transport = online ? &OpenRelayTransport() : nullptr;
    // The argument wins over whatever count the caller's config holds.
    parameters.DeterministicConfig.PlayerCount = playerCount;

    return World::Current().Scene().Instantiate(
        [&](SceneObject& root) -> SimRunner& {
            auto& runner = root.Add<SimRunner>();
            runner.m_runtimeConfig = parameters.RuntimeConfig;
            // The callbacks are attached before the session receives the game, so that nothing the
            // session raises goes unheard.
            runner.ConnectGame();
            // Online with two bots, LocalPlayerCount is 3. Offline every player is local, so with
            // a playerCount of 4 it is 4, and localBotCount has no effect.
            runner.m_session = std::make_unique<LockstepSession>(
                runner.m_game,
                LockstepSessionArguments{.Mode = parameters.GameMode,
                                         .Config = parameters.DeterministicConfig,
                                         .RuntimeConfig = RuntimeConfig::ToByteArray(parameters.RuntimeConfig),
                                         .ClientId = std::move(clientId),
                                         .LocalPlayerCount = online ? localBotCount + 1 : playerCount,
                                         .Transport = transport,
                                         .ReplayProvider = std::move(parameters.ReplayProvider),
                                         .InitialFrame = parameters.InitialFrame,
                                         .FrameData = std::move(parameters.FrameData)});
            WorldLocal<DefaultRunner>().Runner = runner;
            return runner;
        },
        parameters.RunnerId.empty() ? "SimRunner" : parameters.RunnerId);
}

SimRunner* SimRunner::Default() {
    return WorldLocal<DefaultRunner>().Runner.Get();
}

template <class Tell> void SimRunner::Notify(Tell tell) {
    for (const auto& listener : SimCallbacks::Instances()) {
        // The list is a copy, so each handle is tested just before its call: an earlier hook may
        // have destroyed or disabled this listener. The guard is per listener, so that one that
        // throws does not silence the rest.
        if (listener && listener->IsActiveAndEnabled()) {
            Log::Guarded(listener->Owner().Name, [&] { tell(*listener); });
        }
    }
}

// The session itself goes with the object, at the end of the frame: it may be in the middle of a tick.
void SimRunner::Shutdown() {
    // The flag is set first, because a hook below may call Shutdown again, and so does OnDestroy
    // when the object goes.
    if (std::exchange(m_shutDown, true)) {
        return;
    }
    SetUpdatesStopped(true);
    Notify([this](SimCallbacks& listener) { listener.OnGameDestroyed(*this); });
    // A later StartGame may have made another runner the default, and that one must stay.
    if (Default() == this) {
        WorldLocal<DefaultRunner>().Runner = nullptr;
    }
    SetEnabled(false);
    Owner().Destroy();
}

void SimRunner::SendPlayerData(int playerIndex, const RuntimePlayer& player) {
    m_session->SendPlayerData(playerIndex, RuntimePlayer::ToByteArray(player));
}

void SimRunner::OnUpdate() {
    // Taken even while the scene is loading. The real time spent on loading is thus used up here
    // and does not reach the session as one large step.
    const Seconds elapsed = TakeElapsedTime();
    if (!LoadMapScene()) {
        return;
    }
    m_session->Update(elapsed);
    // A hook that ran inside Update may have paused the match or shut it down.
    if (!AreUpdatesStopped()) {
        Notify([this](SimCallbacks& listener) { listener.OnUpdateView(*this); });
    }
}

void SimRunner::ConnectGame() {
    m_game.InputSource = [](int /*tick*/, int player) {
        // Without a provider, or when it throws, this default input is what the player's tick
        // gets.
        Input input{};
        if (SimInputProvider* provider = SimInputProvider::Instance()) {
            Log::Guarded("polling the input", [&] { input = provider->PollInput(player); });
        }
        return input;
    };
    SimGameCallbacks& callbacks = m_game.Callbacks;
    callbacks.OnGameStart.Listen([this] { Notify([this](SimCallbacks& listener) { listener.OnGameStart(*this); }); });
    callbacks.OnGameStartFromSnapshot.Listen([this] {
        Notify([this](SimCallbacks& listener) { listener.OnGameStartFromSnapshot(*this, VerifiedFrame()->Number); });
    });
    callbacks.OnSimulateFinished.Listen([this](const Frame& frame) {
        Notify([&](SimCallbacks& listener) { listener.OnSimulateFinished(*this, frame); });
    });
    callbacks.OnEventCancelled.Listen([this](int tick, std::int32_t hashCode) {
        Notify([&](SimCallbacks& listener) { listener.OnEventCancelled(tick, hashCode); });
    });
}

bool SimRunner::LoadMapScene() {
    World& world = World::Current();
    // A finished load is cleared and this same update goes on to the session. If no load is needed
    // or possible, none is pending, and the match runs in the current scene.
    if (m_sceneLoad && m_sceneLoad->IsDone()) {
        m_sceneLoad.reset();
        Owner().Detach();
        return true;
    }
    const std::string& scene = m_runtimeConfig.Map->Scene;
    if (!m_sceneLoad && m_runtimeConfig.SimulationConfig->AutoLoadSceneFromMap && world.SceneName() != scene &&
        world.HasScene(scene)) {
        // Must come before the load: the runner has to outlive the scene being replaced to see
        // that the load is done.
        Owner().KeepAcrossScenes();
        m_sceneLoad = world.LoadScene(scene);
    }
    return !m_sceneLoad;
}

Seconds SimRunner::TakeElapsedTime() {
    const double now = Time::RealNow();
    // The stored time moves on whichever case is chosen. With the last update at 10.00 s and this
    // one at 10.02 s, Default gives 0.02 s.
    const double realElapsed = now - std::exchange(m_lastUpdate, now);
    switch (m_runtimeConfig.SimulationConfig->DeltaTimeType) {
    case SimulationUpdateTime::EngineDeltaTime: return Seconds(Time::Delta());
    case SimulationUpdateTime::EngineUnscaledDeltaTime: return Seconds(Time::UnscaledDelta());
    case SimulationUpdateTime::Default: break;
    }
    return Seconds(realElapsed);
}

} // namespace tussel
