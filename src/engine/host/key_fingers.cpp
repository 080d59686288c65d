/*
 * Turns key state into finger events for `DeviceInput`, which the game then sees as touches. Space
 * and E have a finger each, while the direction keys share one, placed afresh from the set of held
 * keys whenever one of them changes. Held keys are remembered apart from the targets, so the
 * stick's finger can come down when its target appears under a key that is already held.
 */
#include "engine/host/key_fingers.h"

#include "engine/input/device_input.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

// Clear of the ids that the mouse and real fingers get.
constexpr int STICK_FINGER = 1000;
constexpr int SPACE_FINGER = 1001;
constexpr int E_FINGER = 1002;

void Press(int finger, std::optional<Vector2> spot, bool down) {
    // Without a spot a press becomes a lift, which has no effect on a finger that is not down.
    if (down && spot) {
        DeviceInput::Current().PlaceFinger(finger, *spot);
    } else {
        DeviceInput::Current().LiftFinger(finger);
    }
}

} // namespace

KeyFingers& KeyFingers::Current() {
    return WorldLocal<KeyFingers>();
}

void KeyFingers::SetTargets(const KeyTargets& targets) {
    const bool stickCameOrWent = m_targets.StickCenter.has_value() != targets.StickCenter.has_value();
    m_targets = targets;
    if (stickCameOrWent) {
        MoveStickFinger();
    }
}

void KeyFingers::SetKey(FingerKey key, bool down) {
    // Repeated reports of one state stop here, so `ReleaseAll` sends events only for keys that are
    // held.
    if (IsDown(key) == down) {
        return;
    }
    m_down[static_cast<int>(key)] = down;
    if (key == FingerKey::Space) {
        Press(SPACE_FINGER, m_targets.Space, down);
    } else if (key == FingerKey::E) {
        Press(E_FINGER, m_targets.E, down);
    } else {
        MoveStickFinger();
    }
}

void KeyFingers::ReleaseAll() {
    ForEachEnumerator<FingerKey>([this](std::string_view, FingerKey key) { SetKey(key, false); });
}

Vector2 KeyFingers::StickDirection() const {
    using enum FingerKey;
    // D with Right still counts as 1, and D with A gives 0. W with D gives (1, 1), normalized to
    // about (0.71, 0.71), so a diagonal reaches no further than a straight push.
    const auto either = [this](FingerKey a, FingerKey b) { return IsDown(a) || IsDown(b) ? 1.0f : 0.0f; };
    return Normalized(Vector2(either(D, Right) - either(A, Left), either(W, Up) - either(S, Down)));
}

void KeyFingers::MoveStickFinger() {
    DeviceInput& input = DeviceInput::Current();
    const Vector2 direction = StickDirection();
    if (!m_targets.StickCenter || direction == Vector2()) {
        m_stickOrigin.reset();
        input.LiftFinger(STICK_FINGER);
        return;
    }
    // The touch has to begin at the centre and be dragged out from there. Both events are queued
    // together, and `DeviceInput` shows the move a frame after the beginning. The origin then
    // stays put until the finger lifts, even if the target moves.
    if (!m_stickOrigin) {
        m_stickOrigin = m_targets.StickCenter;
        input.PlaceFinger(STICK_FINGER, *m_stickOrigin);
    }
    input.PlaceFinger(STICK_FINGER, *m_stickOrigin + direction * m_targets.StickReach);
}

} // namespace tussel
