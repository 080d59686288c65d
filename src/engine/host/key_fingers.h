#pragma once

#include "base/fields.h"
#include "engine/scene/math.h"

#include <bitset>
#include <optional>

namespace tussel {

enum class FingerKey { W, A, S, D, Up, Left, Down, Right, Space, E };
TUSSEL_ENUM_NAMES(FingerKey, W, A, S, D, Up, Left, Down, Right, Space, E)

/// Where on the screen the keys put their fingers, in pixels. A key without a place does nothing.
struct KeyTargets {
    std::optional<Vector2> StickCenter;
    /// How far the stick's finger moves out from the centre.
    float StickReach = 0;
    std::optional<Vector2> Space;
    std::optional<Vector2> E;
};

/// One pointer cannot move and attack at once, so on a desktop keys act as further fingers: WASD and the arrows
/// hold a stick, and Space and E each press a spot.
class KeyFingers {
public:
    static KeyFingers& Current();

    /// Called by whatever shows the controls, whenever they move, appear or go. A key that is held follows at once.
    void SetTargets(const KeyTargets& targets);
    const KeyTargets& Targets() const { return m_targets; }
    void SetKey(FingerKey key, bool down);
    void ReleaseAll();

private:
    bool IsDown(FingerKey key) const { return m_down[static_cast<int>(key)]; }
    Vector2 StickDirection() const;
    void MoveStickFinger();

    KeyTargets m_targets;
    std::bitset<10> m_down;
    /// Where the stick's finger came down, while it is down.
    std::optional<Vector2> m_stickOrigin;
};

} // namespace tussel
