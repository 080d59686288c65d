/*
 * Each update copies device input into the pointer slots, from touches if there is a touch screen
 * and from the mouse otherwise. Every slot passes through PointerInput, which carries over the
 * claim on a touch and then looks for double clicks. Consumers read slots by index or by finger,
 * unless a grab is held.
 */
#include "view/input/input_manager.h"

#include "engine/input/device_input.h"
#include "engine/scene/frame_time.h"

namespace tussel {
namespace {

constexpr float DOUBLE_CLICK_SECONDS = 0.4f;
constexpr float DOUBLE_CLICK_PIXELS = 100;

} // namespace

InputManager::Pointer& InputManager::GetPointer(int index) {
    // The idle pointer is reset on each call, so what a consumer wrote to it, such as TouchUsed,
    // does not linger.
    return m_pointerGrabList.empty() ? m_pointers.at(index) : m_idlePointer = {};
}

// Fingers can change slots, so a consumer that follows one over several frames should look it up
// by id.
InputManager::Pointer* InputManager::FindPointer(int pointerId) {
    const auto slot = std::ranges::find(m_pointers, pointerId, &Pointer::PointerId);
    if (!m_pointerGrabList.empty()) {
        return &GetPointer();
    }
    return slot == m_pointers.end() ? nullptr : &*slot;
}

void InputManager::ReleasePointer(const Component& holder) {
    if (const auto grab = std::ranges::find(m_pointerGrabList, &holder); grab != m_pointerGrabList.end()) {
        // Removes one entry only: a holder that grabbed twice must release twice. Without a grab
        // nothing happens.
        m_pointerGrabList.erase(grab);
    }
}

void InputManager::OnWake() {
    BecomeInstance();
    m_pointers.fill({.PointerId = NO_POINTER});
}

void InputManager::OnUpdate() {
    if (ReadsInput) {
        DeviceInput::Current().HasTouchScreen() ? ReadTouches() : ReadMouse();
    }
}

void InputManager::ReadTouches() {
    m_touchCount = 0;
    for (int slot = 0; slot < POINTER_COUNT; ++slot) {
        const Touch* touch = FindTouch(slot);
        if (!touch) {
            // The slot is freed only now, so a new finger can take it from the next frame on.
            PointerInput(m_pointers[slot], {.PointerId = NO_POINTER});
            continue;
        }
        ++m_touchCount;
        PointerInput(m_pointers[slot], {.Touching = true,
                                        .Down = touch->Phase == TouchPhase::Began,
                                        .Up = touch->IsEnding(),
                                        .Dragging = !touch->IsEnding(),
                                        .PointerId = touch->FingerId,
                                        .Position = touch->Position});
    }
}

void InputManager::ReadMouse() {
    const DeviceInput& device = DeviceInput::Current();
    const ButtonState first = device.Mouse(MouseButton::Left);
    const ButtonState second = device.Mouse(MouseButton::Right);
    // The mouse counts as touching even with no button held, and its pointer has the default id 0.
    PointerInput(m_pointers[0], {.Touching = true,
                                 .Down = first.Down,
                                 .Up = first.Up,
                                 .Dragging = first.Held,
                                 .SecondaryDown = second.Down,
                                 .SecondaryUp = second.Up,
                                 .SecondaryDragging = second.Held,
                                 .Position = device.MousePosition()});
    // The frame of the release still counts, as it does for an ending touch.
    m_touchCount = first.Held || first.Up ? 1 : 0;
}

// A free slot takes the first finger that no lower slot holds, so fingers move down as slots come free.
const Touch* InputManager::FindTouch(int slot) const {
    // Lower slots were already updated this frame. If finger 5 leaves slot 0 while 7 is in slot 1,
    // slot 0 is emptied first; next frame it takes 7, and slot 1 finds 7 held below and empties.
    const auto lower = std::span(m_pointers).first(slot);
    for (const Touch& touch : DeviceInput::Current().Touches()) {
        const bool fits = m_pointers[slot].PointerId == touch.FingerId || m_pointers[slot].PointerId == NO_POINTER;
        if (fits && std::ranges::find(lower, touch.FingerId, &Pointer::PointerId) == lower.end()) {
            return &touch;
        }
    }
    return nullptr;
}

void InputManager::PointerInput(Pointer& slot, const Pointer& state) {
    // Must be worked out before the slot is overwritten, because the new state arrives with
    // TouchUsed false.
    const bool stillUsed = slot.TouchUsed && state.Touching && !state.Up;
    slot = state;
    slot.TouchUsed = stillUsed;
    HandleDoubleClick(slot);
}

void InputManager::HandleDoubleClick(Pointer& pointer) {
    if (pointer.SecondaryDragging) {
        m_firstClick.reset();
    } else if (pointer.Down) {
        // A press at 1.0 seconds and another at 1.3, 40 pixels away, make a double click. The
        // first click is then forgotten, so a third press starts a new pair. All slots share this
        // one record.
        pointer.DoubleClick = m_firstClick && Time::Now() - m_firstClick->Time < DOUBLE_CLICK_SECONDS &&
                              Length(pointer.Position - m_firstClick->Position) < DOUBLE_CLICK_PIXELS;
        m_firstClick = pointer.DoubleClick ? std::nullopt : std::optional(Click{Time::Now(), pointer.Position});
    }
}

} // namespace tussel
