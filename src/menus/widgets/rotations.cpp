/*
 * Three ways of turning an object, each advanced by the frame's time. RotateByStep and
 * RotateOverTime multiply the rotation they find, so they normalize the result to keep rounding
 * errors from piling up. AnimatedRotation instead builds its pose anew from the starting rotation
 * and the running time, and so does not drift.
 */
#include "menus/widgets/rotations.h"

#include "engine/render/particle_system.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/images.h"
#include "menus/widgets/authored_divisor.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace tussel {

void RotateByStep::OnStart() {
    // Stands still rather than reporting the same fault in every frame.
    SetEnabled(StepCount > 0);
    AuthoredDivisor(StepCount, "RotateByStep.StepCount");
    if (const auto* image = Owner().Find<Image>(); image && image->Source) {
        image->Area().SetPivot(image->Source.Pivot());
    }
}

void RotateByStep::OnUpdate() {
    m_rotationTimer -= Time::Delta();
    // The timer starts at 0, so the first step comes at once. It is set anew rather than added to,
    // so a long frame brings one step and no catching up.
    if (m_rotationTimer <= 0) {
        const auto steps = static_cast<float>(StepCount);
        // With 12 steps and a full turn in 1 second, this is 30 degrees every twelfth of a second.
        const Quaternion step = FromEuler({0, 0, (ClockWise ? -360 : 360) / steps});
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * step));
        m_rotationTimer = FullRotationTime / steps;
    }
}

void RotateOverTime::OnUpdate() {
    const Quaternion turn = FromEuler(RotationPerSec * m_velocity * Time::Delta());
    // The turn stands on the left, which makes its axes the world's; RotateByStep has it on the
    // right, for the object's own.
    const auto apply = [&](SceneObject& object) { object.SetRotation(glm::normalize(turn * object.Rotation())); };
    if (!RotateOnlyChildren) {
        apply(Owner());
        return;
    }
    for (const auto& child : Owner().Children()) {
        apply(*child);
    }
}

float AnimatedRotation::Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    // A last key at 0 would make fmod divide by zero. With the last key at 2, time 5 becomes 1.
    if (Loop && Keys.back().Time > 0) {
        time = std::fmod(time, Keys.back().Time);
    }
    // The first key later than `time`. Before the first key or after the last, both ends are the
    // same key. Between 0 degrees at 0 and 90 at 2, time 0.5 gives 22.5.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    const Key& from = next == Keys.begin() ? *next : *std::prev(next);
    const Key& to = next == Keys.end() ? from : *next;
    return Lerp(from.Degrees, to.Degrees, InverseLerp(from.Time, to.Time, time));
}

void AnimatedRotation::OnUpdate() {
    const Vector3 degrees(RotationX.Evaluate(m_time), RotationY.Evaluate(m_time), RotationZ.Evaluate(m_time));
    Owner().SetLocalRotation(m_baseRotation * FromEuler(degrees));
    // While a linked system is not playing, time stands still but the pose is still written.
    if (!LinkedParticleSystem) {
        m_time += Time::Delta();
    } else if (LinkedParticleSystem->IsPlaying()) {
        m_time += Time::Delta() * LinkedParticleSystem->SimulationSpeed;
    }
}

} // namespace tussel
