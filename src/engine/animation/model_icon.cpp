/*
 * Takes still pictures of models: it builds an actor on a temporary stage, frames it with a narrow
 * camera, renders once and reads the pixels back. The order matters, because framing measures the
 * meshes as they are posed, so the actor must be built and posed first. The subject and view may
 * come from a picture definition or from a model's bare name.
 */
#include "engine/animation/model_icon.h"

#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>

namespace tussel {
namespace {

// Leaves 12% of room round a subject that is shown whole.
constexpr float MARGIN = 1.12f;
constexpr float ICON_FIELD_OF_VIEW = 18;

std::shared_ptr<ModelPicture> ReadPicture(const JsonReader& reader) {
    // One object holds both the actor's fields and the view's, so both sets are allowed. Zoom,
    // focus and background cannot be set here and keep their defaults.
    art::AllowOnly(reader, {"Model", "Animation", "Hold", "At", "Turn", "Scale", "Yaw", "Pitch", "Span", "LookAt"});
    auto picture = std::make_shared<ModelPicture>();
    picture->Subject = ReadActor("", reader);
    IconView& view = picture->View;
    view.Yaw = art::Number(reader, "Yaw", view.Yaw);
    view.Pitch = art::Number(reader, "Pitch", view.Pitch);
    view.Span = art::Number(reader, "Span");
    view.LookAt = art::Triple(reader, "LookAt");
    return picture;
}

/// The box round everything in the subject, along the axes of a camera turned that way.
Bounds SeenBounds(SceneObject& subject, const Quaternion& turn) {
    std::optional<Bounds> seen;
    for (const MeshRenderer* renderer : subject.FindAllInChildren<MeshRenderer>()) {
        for (const Vector3& position : renderer->PosedPositions()) {
            // Undoing the camera's turn makes x and y the picture's width and height, and z the
            // depth.
            const Vector3 point = Inverse(turn) * position;
            seen = seen ? Bounds{glm::min(seen->Min, point), glm::max(seen->Max, point)} : Bounds{point, point};
        }
    }
    // With no vertices to measure, a box two units wide round the origin still gives the camera a
    // finite distance.
    return seen.value_or(Bounds{Vector3(-1), Vector3(1)});
}

// The box has height only, so `Span` alone sets the distance. FrameSubject multiplies by MARGIN,
// hence the division here: a span of 2 gives a half height of about 0.893, which becomes 1 again,
// exactly half the span at zoom 1.
Bounds CloseUpBounds(const IconView& view, const Quaternion& turn) {
    const Vector3 center = Inverse(turn) * view.LookAt;
    const Vector3 half(0, view.Span / (2 * MARGIN), 0);
    return {center - half, center + half};
}

} // namespace

const ModelPicture& ModelPicture::Load(std::string_view name) {
    if (ArtCatalog::Has(ArtKind::Pictures, name) || !ArtCatalog::Has(ArtKind::Models, name)) {
        return *LoadArt<ModelPicture>(ArtKind::Pictures, name, ReadPicture);
    }
    return *LoadArt<ModelPicture>(ArtKind::Models, name, [&](const JsonReader&) {
        return std::make_shared<ModelPicture>(ModelPicture{.Subject = {.ModelName = std::string(name)}});
    });
}

// The height of one bone above its parent carries the number of the face, so the figure must be
// posed before this is called. A figure without that bone is left as it is.
void ShowPosedFace(SceneObject& figure) {
    if (const SceneObject* face = figure.FindDescendant("Skeleton_FaceExpression")) {
        figure.Get<MeshRenderer>().Properties.SetFloat("_CurrentFace", face->LocalPosition().y);
    }
}

void FrameSubject(Camera& camera, SceneObject& subject, const IconView& view) {
    const Quaternion turn = FromEuler({view.Pitch, 180 + view.Yaw, 0});
    const Bounds box = view.Span > 0 ? CloseUpBounds(view, turn) : SeenBounds(subject, turn);
    const Vector3 half = (box.Max - box.Min) * 0.5f;
    // Dividing the width by the aspect gives the height needed to fit it. A box with halves 2 wide
    // and 1 high needs 2 at aspect 1, but only 1 at aspect 2; the margin and zoom come on top.
    const float halfHeight = std::max(half.y, half.x / camera.Aspect()) * MARGIN / view.Zoom;
    // Half the view angle and half the height form a right triangle: 1.12 at 18 degrees gives
    // about 7.1. The depth term moves the camera further back for deep subjects.
    const float distance = halfHeight / std::tan(ToRadians(camera.FieldOfView) / 2) + half.z * 0.5f;
    const Vector3 target(box.Center().x, Lerp(box.Min.y, box.Max.y, view.Focus), box.Center().z);
    camera.Owner().SetRotation(turn);
    // The target is still in the camera's axes, so the camera steps back along its own forward
    // axis before the turn brings the point into the world.
    camera.Owner().SetPosition(turn * (target - Axis::FORWARD * distance));
}

Picture PaintModelIcon(const VideoClip::Actor& actor, int width, int height, const IconView& view) {
    SceneObject& stage = World::Current().Kept().AddChild("IconStage");
    // Takes the stage down on every way out, including when BuildActor throws.
    const ScopeExit strike([&] {
        stage.SetActive(false);
        stage.Destroy();
    });
    stage.Layer = OFFSTAGE_LAYER;
    SceneObject& figure = stage.AddChild(actor.ModelName);
    BuildActor(figure, actor);
    ShowPosedFace(figure);

    auto& camera = stage.AddChild("Camera").Add<Camera>();
    camera.FieldOfView = ICON_FIELD_OF_VIEW;
    camera.Background = view.Background;
    camera.CullingMask = LayerBit(OFFSTAGE_LAYER);
    camera.Subject = stage;
    camera.TargetTexture = std::make_shared<RenderTexture>(width, height);
    // Uses the field of view, so that must be set by now.
    FrameSubject(camera, stage, view);
    camera.Render();
    return camera.TargetTexture->ReadPixels();
}

} // namespace tussel
