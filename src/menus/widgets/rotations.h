#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// A spinner that turns in jerks. An image on its object turns about its sprite's pivot.
class RotateByStep final : public Component {
public:
    int StepCount = 12;
    float FullRotationTime = 1;
    bool ClockWise = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_rotationTimer = 0;
};

/// Turns steadily, about the world's axes.
class RotateOverTime final : public Component {
public:
    /// In degrees.
    Vector3 RotationPerSec;
    /// Turns each direct child instead of the object.
    bool RotateOnlyChildren = false;

    /// A multiplier of the speed.
    void ChangeVelocity(float newVelocity) { m_velocity = newVelocity; }

private:
    void OnUpdate() override;

    float m_velocity = 1;
};

/// Keeps the world rotation that its object started with, however the parents turn.
class KeepGlobalRotation final : public Component {
    void OnStart() override { m_originalRotation = Owner().Rotation(); }
    void OnUpdate() override { Owner().SetRotation(m_originalRotation); }

    Quaternion m_originalRotation;
};

} // namespace tussel
