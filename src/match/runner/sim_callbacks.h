#pragma once

#include "engine/scene/singleton.h"
#include "sim/state/input/input.h"

namespace tussel {

class Frame;
class SimRunner;

/// A component that the match runner keeps informed for as long as it is enabled.
/// One that overrides OnEnable or OnDisable calls the base too.
class SimCallbacks : public Component {
public:
    /// A copy, so that a hook may enable and disable others.
    static std::vector<WeakHandle<SimCallbacks>> Instances();

    /// There is a frame now, and the local players are known.
    virtual void OnGameStart(SimRunner& /*runner*/) {}
    /// In place of OnGameStart, when a match goes on after a lost connection. No creation events follow.
    virtual void OnGameStartFromSnapshot(SimRunner& /*runner*/, int /*frameNumber*/) {}
    /// After every simulation of a tick, verified or predicted.
    virtual void OnSimulateFinished(SimRunner& /*runner*/, const Frame& /*frame*/) {}
    /// The tick has been verified without an event that its prediction delivered.
    virtual void OnEventCancelled(int /*tick*/, std::int32_t /*hashCode*/) {}
    /// Once for each drawn frame, after the simulation has advanced; not while it is stopped or its scene is loading.
    virtual void OnUpdateView(SimRunner& /*runner*/) {}
    /// During the shutdown. The frames can still be read.
    virtual void OnGameDestroyed(SimRunner& /*runner*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where the runner gets the input of the local players. Without one, nobody touches anything.
class SimInputProvider : public Singleton<SimInputProvider> {
public:
    /// Once for each new tick and local player.
    virtual Input PollInput(int player) = 0;

protected:
    void OnAttach() override { BecomeInstance(); }
};

} // namespace tussel
