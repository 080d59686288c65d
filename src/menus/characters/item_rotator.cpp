/*
 * Turns the target each frame, by the pointer's movement during a drag and otherwise by a velocity
 * that decays. A short queue of sampled pointer positions links the two: Release turns the
 * distance from the oldest sample into the starting velocity. SetRotateableObject clears the
 * velocity and any drag, so a spin given through ForceNewVelocity has to come after it.
 */
#include "menus/characters/item_rotator.h"

#include "engine/input/device_input.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"

namespace tussel {

void ItemRotator::OnEnable() {
    if (DragArea) {
        const float pixels = DragArea->ScreenRect().Size.x;
        // An area 720 pixels wide gives 0.5 degrees per pixel. The width is read only here, so a
        // later resize counts from the next enabling.
        m_dragSensitivity = pixels > 0 ? 360 / pixels : 1;
    }
}

void ItemRotator::SetRotateableObject(SceneObject* rotateableObject) {
    m_rotateableObject = rotateableObject ? WeakHandle(*rotateableObject) : WeakHandle<SceneObject>();
    m_velocity = 0;
    m_dragging = false;
    m_mousePositionChanges.clear();
}

bool ItemRotator::PressStartsDrag(Vector2 pointer) const {
    const std::vector<Graphic*> hits = HitTest(pointer);
    // Only the first hit counts, so a press whose first hit lies outside the area's hierarchy
    // starts no drag.
    return !hits.empty() && DragArea && hits.front()->Owner().IsWithin(DragArea->Owner());
}

void ItemRotator::Release(float pointerX) {
    m_dragging = false;
    if (m_mousePositionChanges.empty()) {
        return;
    }
    const float count = static_cast<float>(m_mousePositionChanges.size());
    const float oldest = m_mousePositionChanges.front();
    m_mousePositionChanges.pop_front();
    // At 0.5 degrees per pixel, five samples, the oldest at 100, and a release at 140 give -40 *
    // 0.5 * 5 / 1 = -100 degrees per second. Two samples would divide by 0.4 and give -250, making
    // up for the shorter time they cover.
    m_velocity = (oldest - pointerX) * m_dragSensitivity * INERTIA_SENSITIVITY / (count / MOUSE_POSITION_COUNT);
}

void ItemRotator::TrackPointer(float pointerX) {
    m_mousePositionTimer += Time::Delta();
    if (m_mousePositionTimer >= MOUSE_POSITION_TRACK_FREQUENCY) {
        if (m_mousePositionChanges.size() > MOUSE_POSITION_COUNT - 1) {
            m_mousePositionChanges.pop_front();
        }
        m_mousePositionChanges.push_back(pointerX);
        m_mousePositionTimer = 0;
    }
}

void ItemRotator::OnUpdate() {
    if (!m_rotateableObject) {
        return;
    }
    const PointerState pointer = DeviceInput::Current().Pointer();
    if (pointer.Down) {
        if (HitTest(pointer.Position).empty()) {
            return;
        }
        if (PressStartsDrag(pointer.Position)) {
            m_dragging = true;
            m_dragReferencePosition = pointer.Position;
            m_mousePositionChanges = {pointer.Position.x};
            m_mousePositionTimer = 0;
        }
    } else if (pointer.Up && m_dragging) {
        Release(pointer.Position.x);
    }

    float angle = 0;
    if (m_dragging) {
        TrackPointer(pointer.Position.x);
        angle = -(pointer.Position.x - m_dragReferencePosition.x) * m_dragSensitivity;
        // Moving the reference along makes each angle cover only the movement since the last
        // frame.
        m_dragReferencePosition = pointer.Position;
    } else {
        // At 60 frames per second this takes 5% off the speed each frame; the cutoff below ends a
        // tail that would otherwise linger.
        m_velocity += m_velocity * -AFTER_SCROLL_RESISTANCE * Time::Delta();
        if (std::abs(m_velocity) < MIN_VELOCITY) {
            m_velocity = 0;
        }
        angle = m_velocity * Time::Delta();
    }
    SceneObject& object = *m_rotateableObject;
    object.SetRotation(AngleAxis(angle, Axis::UP) * object.Rotation());
}

} // namespace tussel
