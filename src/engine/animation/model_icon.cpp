#include "engine/animation/model_icon.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>

namespace tussel {
namespace {

constexpr float MARGIN = 1.12f;
constexpr float ICON_FIELD_OF_VIEW = 18;

} // namespace

void FrameSubject(Camera& camera, SceneObject& subject, const IconView& view) {
    const Quaternion turn = FromEuler({view.Pitch, 180 + view.Yaw, 0});
    std::optional<Bounds> seen;
    for (const MeshRenderer* renderer : subject.FindAllInChildren<MeshRenderer>()) {
        for (const Vector3& position : renderer->PosedPositions()) {
            const Vector3 point = Inverse(turn) * position;
            seen = seen ? Bounds{glm::min(seen->Min, point), glm::max(seen->Max, point)} : Bounds{point, point};
        }
    }
    const Bounds box = seen.value_or(Bounds{Vector3(-1), Vector3(1)});
    const Vector3 half = (box.Max - box.Min) * 0.5f;
    const float halfHeight = std::max(half.y, half.x / camera.Aspect()) * MARGIN / view.Zoom;
    const float distance = halfHeight / std::tan(ToRadians(camera.FieldOfView) / 2) + half.z * 0.5f;
    const Vector3 target(box.Center().x, Lerp(box.Min.y, box.Max.y, view.Focus), box.Center().z);
    camera.Owner().SetRotation(turn);
    camera.Owner().SetPosition(turn * (target - Axis::FORWARD * distance));
}

Picture PaintModelIcon(const VideoClip::Actor& actor, int width, int height, const IconView& view) {
    SceneObject& stage = World::Current().Kept().AddChild("IconStage");
    const ScopeExit strike([&] {
        stage.SetActive(false);
        stage.Destroy();
    });
    stage.Layer = OFFSTAGE_LAYER;
    BuildActor(stage.AddChild(actor.ModelName), actor);

    auto& camera = stage.AddChild("Camera").Add<Camera>();
    camera.FieldOfView = ICON_FIELD_OF_VIEW;
    camera.Background = view.Background;
    camera.CullingMask = LayerBit(OFFSTAGE_LAYER);
    camera.Subject = stage;
    camera.TargetTexture = std::make_shared<RenderTexture>(width, height);
    FrameSubject(camera, stage, view);
    camera.Render();
    return camera.TargetTexture->ReadPixels();
}

} // namespace tussel
