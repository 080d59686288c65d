#include "menus/widgets/rotations.h"

#include "engine/scene/frame_time.h"
#include "engine/ui/images.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace tussel {

void RotateByStep::OnStart() {
    if (const auto* image = Owner().Find<Image>(); image && image->Source) {
        image->Area().SetPivot(image->Source.Pivot());
    }
}

void RotateByStep::OnUpdate() {
    m_rotationTimer -= Time::Delta();
    if (m_rotationTimer <= 0) {
        const auto steps = static_cast<float>(StepCount);
        const Quaternion step = FromEuler({0, 0, (ClockWise ? -360 : 360) / steps});
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * step));
        m_rotationTimer = FullRotationTime / steps;
    }
}

void RotateOverTime::OnUpdate() {
    const Quaternion turn = FromEuler(RotationPerSec * m_velocity * Time::Delta());
    const auto apply = [&](SceneObject& object) { object.SetRotation(glm::normalize(turn * object.Rotation())); };
    if (!RotateOnlyChildren) {
        apply(Owner());
        return;
    }
    for (const auto& child : Owner().Children()) {
        apply(*child);
    }
}

} // namespace tussel
