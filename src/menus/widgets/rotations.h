#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

class ParticleSystem;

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

/// Turns its object along three curves.
class AnimatedRotation final : public Component {
public:
    /// Degrees over time, straight from key to key. With no keys it is zero.
    struct Curve {
        struct Key {
            float Time = 0;
            float Degrees = 0;
        };

        /// In order of time.
        std::vector<Key> Keys;
        /// Starts over after the last key, instead of holding it.
        bool Loop = false;

        float Evaluate(float time) const;
    };

    Curve RotationX;
    Curve RotationY;
    Curve RotationZ;
    /// Turns from the rotation that the object starts with, instead of from none.
    bool RotateAroundDefaultAxes = true;
    /// When set, time runs at this system's speed, and only while it plays.
    WeakHandle<ParticleSystem> LinkedParticleSystem;

private:
    void OnStart() override { m_baseRotation = RotateAroundDefaultAxes ? Owner().LocalRotation() : Quaternion(); }
    void OnUpdate() override;

    Quaternion m_baseRotation;
    float m_time = 0;
};

/// Keeps the world rotation that its object started with, however the parents turn.
class KeepGlobalRotation final : public Component {
    void OnStart() override { m_originalRotation = Owner().Rotation(); }
    void OnUpdate() override { Owner().SetRotation(m_originalRotation); }

    Quaternion m_originalRotation;
};

} // namespace tussel
