#pragma once

/// Turns a 3D preview about the vertical axis while the player drags across an area, and lets it coast after
/// release, slowing by a fixed share of its speed each second.

#include "engine/scene/scene_object.h"

#include <deque>

namespace tussel {

class RectTransform;

class ItemRotator final : public Component {
public:
    static constexpr float AFTER_SCROLL_RESISTANCE = 3.0f;
    static constexpr int MOUSE_POSITION_COUNT = 5;
    static constexpr float MOUSE_POSITION_TRACK_FREQUENCY = 0.05f;
    static constexpr float INERTIA_SENSITIVITY = 5;
    static constexpr float MIN_VELOCITY = 0.5f;

    /// Its width sets the sensitivity: a drag across the whole area turns the object once round. A press on it, or
    /// on anything in it, starts a drag.
    WeakHandle<RectTransform> DragArea;

    void SetRotateableObject(SceneObject* rotateableObject);
    /// In degrees per second.
    void ForceNewVelocity(float newVelocity) { m_velocity = newVelocity; }
    float Velocity() const { return m_velocity; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    bool PressStartsDrag(Vector2 pointer) const;
    void Release(float pointerX);
    void TrackPointer(float pointerX);

    WeakHandle<SceneObject> m_rotateableObject;
    bool m_dragging = false;
    Vector2 m_dragReferencePosition;
    float m_dragSensitivity = 1;
    std::deque<float> m_mousePositionChanges;
    float m_mousePositionTimer = 0;
    float m_velocity = 0;
};

} // namespace tussel
