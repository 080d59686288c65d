/*
 * Gathers input between frames and publishes it once a frame, in the world's input phase. Mouse
 * and key changes collect in `m_next`, which is copied to `m_frame`; finger changes queue in
 * `m_events` and are applied to `m_touches`. The pointer is worked out last, because it is derived
 * from both.
 */
#include "engine/input/device_input.h"

#include "engine/scene/world.h"

namespace tussel {

DeviceInput::DeviceInput() : m_frames(World::Current().During(FramePhase::Input).Add([this] { BeginFrame(); })) {}

DeviceInput& DeviceInput::Current() {
    return WorldLocal<DeviceInput>();
}

bool DeviceInput::WasPressed(Key key) const {
    return std::ranges::find(m_frame.Keys, key) != m_frame.Keys.end();
}

void DeviceInput::PlaceFinger(int fingerId, Vector2 position) {
    m_events.push_back({fingerId, position, TouchPhase::Moved});
}

void DeviceInput::LiftFinger(int fingerId) {
    m_events.push_back({fingerId, {}, TouchPhase::Ended});
}

void DeviceInput::CancelFingers() {
    // A finger still waiting to begin is dropped unseen. Touches already shown get a cancelling
    // event for the next frame.
    m_events.clear();
    for (const Touch& touch : m_touches) {
        m_events.push_back({touch.FingerId, {}, TouchPhase::Cancelled});
    }
}

void DeviceInput::SetMouseButton(MouseButton button, bool down) {
    ButtonState& state = m_next.MouseButtons[static_cast<int>(button)];
    // Changes add up until the next frame: a press and release in between leave `Down` and `Up`
    // set and `Held` clear. Comparing with `Held` ignores repeated reports.
    state.Down |= down && !state.Held;
    state.Up |= !down && state.Held;
    state.Held = down;
}

void DeviceInput::BeginFrame() {
    m_frame = m_next;
    m_next.Keys.clear();
    m_next.TypedText.clear();
    for (ButtonState& button : m_next.MouseButtons) {
        // Only `Held` carries over, so `Down` and `Up` last one frame.
        button = {.Held = button.Held};
    }
    AdvanceTouches();
    FollowPointer();
}

void DeviceInput::AdvanceTouches() {
    // Ended touches have had their frame. They go before the events are applied, so that the same
    // id can begin again.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.IsEnding(); });
    for (Touch& touch : m_touches) {
        touch.Phase = TouchPhase::Stationary;
    }
    // Once an event of a finger has to wait for the next frame, so do all its later ones.
    for (const Touch& event : std::exchange(m_events, {})) {
        if (std::ranges::find(m_events, event.FingerId, &Touch::FingerId) != m_events.end() || !Apply(event)) {
            m_events.push_back(event);
        }
    }
}

bool DeviceInput::Apply(const Touch& event) {
    const auto touch = std::ranges::find(m_touches, event.FingerId, &Touch::FingerId);
    if (touch == m_touches.end()) {
        if (!event.IsEnding()) {
            m_touches.push_back({event.FingerId, event.Position, TouchPhase::Began});
        }
        return true;
    }
    // A beginning or an end takes up the finger's whole frame, while moves within a frame merge.
    // Placed at A, moved to B and lifted between two frames, a finger shows as begun at A, then as
    // ended at B.
    if (touch->Phase == TouchPhase::Began || touch->IsEnding()) {
        return false;
    }
    if (event.IsEnding()) {
        // A lift carries no position, so the touch keeps its last one.
        touch->Phase = event.Phase;
    } else if (event.Position != touch->Position) {
        *touch = event;
    }
    return true;
}

void DeviceInput::FollowPointer() {
    if (!m_hasTouchScreen) {
        m_pointer = {Mouse(MouseButton::Left), MousePosition()};
        return;
    }
    // A held pointer stays with its finger. Otherwise it takes the first touch beginning in this
    // frame, so a second finger that was already down does not take over when the first lifts.
    const auto touch = m_pointer.Held ? std::ranges::find(m_touches, m_pointerFinger, &Touch::FingerId)
                                      : std::ranges::find(m_touches, TouchPhase::Began, &Touch::Phase);
    if (touch == m_touches.end()) {
        m_pointer = {{}, m_pointer.Position};
        return;
    }
    m_pointerFinger = touch->FingerId;
    m_pointer = {{touch->Phase == TouchPhase::Began, !touch->IsEnding(), touch->IsEnding()}, touch->Position};
}

} // namespace tussel
