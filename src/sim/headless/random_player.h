#pragma once

#include "base/random.h"
#include "lockstep/math/fixed_vector.h"
#include "sim/state/input/input.h"
#include "sim/state/records/entity_handle.h"

namespace tussel {

class Frame;
struct Character;

/// Mashes the buttons of one player, for soaks and benchmarks. A stick that only wandered would hardly ever meet
/// anything, so it heads for one thing after another, picked at random: a fighter, an item, a rock or a trigger.
class RandomPlayer {
public:
    RandomPlayer(int playerIndex, std::uint64_t seed) : m_playerIndex(playerIndex), m_random(seed) {}

    /// Call it once a tick. It leaves the frame as it is.
    Input NextInput(Frame& frame);

private:
    void PickGoal(Frame& frame, const Character& self);
    void Steer(Input& input, FixedVector2 direction);
    void Mash(Input& input, const Character& self);

    int m_playerIndex;
    Random m_random;
    /// Followed for as long as it exists.
    EntityHandle m_goalEntity;
    FixedVector2 m_goal;
    int m_ticksToNextGoal = 0;
    int m_ticksToHold = 0;
};

} // namespace tussel
