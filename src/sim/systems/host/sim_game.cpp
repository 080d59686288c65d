/*
 * Hosts the systems of a match over frames that share one context. The first CreateFrame fills
 * that context and builds the systems, InitializeFrame starts them, and Simulate then runs one
 * tick: inputs, player data, each enabled system in list order, cleanup. The remaining methods
 * pass the session's notices on to the callbacks.
 */
#include "sim/systems/host/sim_game.h"

#include "lockstep/sim_log.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/frame_context.h"

namespace tussel {
namespace {

// An exception derived from std::exception is logged and the caller goes on with its next step.
// Whatever the failed step had already changed in the frame stays changed.
void Guarded(auto&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        SimLog::Write(LogLevel::Exception, fmt::format("## Simulation system failed ## {}", error.what()));
    }
}

// A player without an entry in the frame's inputs, or with data that cannot be decoded, gets a
// default Input, so the tick still has one for everybody.
Input DecodeInput(const Frame& frame, int player) {
    try {
        return player < std::ssize(frame.Inputs) ? Input::Decode(frame.Inputs[player].Data) : Input{};
    } catch (const BitStreamError&) {
        SimLog::Error("Received invalid input data from player {}, could not deserialize.", player);
        return {};
    }
}

} // namespace

SimGame::SimGame(SystemFactory createSystems)
    : m_createSystems(std::move(createSystems)), m_context(std::make_shared<SimFrameContext>()) {}

void SimGame::SetPredictionArea(FixedVector3 center, Fixed radius) {
    m_context->PredictionAreaCenter = center;
    m_context->PredictionAreaRadius = radius;
}

void SimGame::SetSessionMode(LockstepMode mode) {
    m_context->SessionMode = mode;
}

void SimGame::SetUpMatch(const LockstepSessionConfig& config, ByteView runtimeConfig) {
    m_context->SessionConfig = config;
    m_context->RuntimeConfig = RuntimeConfig::FromByteArray(runtimeConfig);
    m_context->UseCullingArea = m_context->RuntimeConfig.SimulationConfig->UsePredictionArea;
    // The context must be filled before this call, because the default factory reads the session's
    // configuration and mode from it.
    m_context->Systems = m_createSystems(*this);
    for (int index = 0; const auto& system : m_context->Systems) {
        system->SetRuntimeIndex(index++);
    }
}

std::unique_ptr<LockstepFrame> SimGame::CreateFrame(const LockstepSessionConfig& config, ByteView runtimeConfig) {
    // An empty system list means that the match is not set up yet. Later calls ignore their
    // arguments and reuse the context, so the session mode has to be set before the first frame is
    // made.
    if (m_context->Systems.empty()) {
        SetUpMatch(config, runtimeConfig);
    }
    return std::make_unique<Frame>(m_context);
}

void SimGame::InitializeFrame(LockstepFrame& blank) {
    auto& frame = static_cast<Frame&>(blank);
    // Two passes, so that every system has been through OnInit before the first OnEnabled runs.
    for (const auto& system : m_context->Systems) {
        Guarded([&] { system->OnInit(frame); });
    }
    for (const auto& system : m_context->Systems) {
        if (system->StartEnabled()) {
            Guarded([&] { system->OnEnabled(frame); });
        }
    }
}

void SimGame::Simulate(LockstepFrame& next) {
    auto& frame = static_cast<Frame&>(next);
    for (int player = 0; player < frame.PlayerCount(); ++player) {
        frame.SetPlayerInput(player, DecodeInput(frame, player));
    }
    frame.PreSimulatePrepare();
    Guarded([&] { frame.UpdatePlayerData(); });
    for (const auto& system : m_context->Systems) {
        // Asked right before each system's turn rather than once for the whole tick.
        if (frame.IsEnabled(system.get())) {
            Guarded([&] { system->Update(frame); });
        }
    }
    // Runs even when a system has failed, since each step is guarded on its own.
    Guarded([&] { frame.PostSimulateCleanup(); });
}

Bytes SimGame::PollInput(int tick, int playerIndex) {
    return InputSource ? InputSource(tick, playerIndex).Encode() : Bytes{};
}

void SimGame::OnGameStart() {
    Callbacks.OnGameStart.Invoke();
}

void SimGame::OnGameStartFromSnapshot() {
    Callbacks.OnGameStartFromSnapshot.Invoke();
}

void SimGame::OnSimulateFinished(const LockstepFrame& frame) {
    Callbacks.OnSimulateFinished.Invoke(static_cast<const Frame&>(frame));
}

void SimGame::OnEvent(const SimEventBase& event) {
    event.Raise(*this);
    Callbacks.OnEvent.Invoke(event);
}

void SimGame::OnEventCancelled(int tick, std::int32_t hashCode) {
    Callbacks.OnEventCancelled.Invoke(tick, hashCode);
}

void SimGame::OnInputConfirmed(const LockstepTickInputSet& inputs) {
    Callbacks.OnInputConfirmed.Invoke(inputs);
}

void SimGame::OnChecksumComputed(int tick, std::uint64_t checksum) {
    Callbacks.OnChecksumComputed.Invoke(tick, checksum);
}

void SimGame::OnDesync(int tick) {
    Callbacks.OnDesync.Invoke(tick);
}

} // namespace tussel
