#include "scenes/kit/preview.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "view/characters/preview_picture.h"

namespace tussel::kit {
namespace {

/// Where the feet are, as a share of the picture's height.
constexpr float STAND_HEIGHT = 0.14f;
/// The depth at which CharacterRenderer puts a model, for a canvas at its usual distance.
constexpr float STAND_DEPTH = 8;
constexpr float FIELD_OF_VIEW = 23;
constexpr float LOOK_DOWN_ANGLE = 8;
/// The catalog centres each item, and makes it a little over one unit across.
constexpr float ITEM_SCALE = 1.55f;
constexpr float ITEM_HEIGHT = 1.15f;
/// Just below the ground, where a character casts no shadow: pages draw their own.
const Vector3 STAND_POSITION(0, -0.05f, 0);

/// It faces the models' fronts, so that they need no turning.
Camera& AddStageCamera(SceneObject& stage, int pixels) {
    auto& camera = stage.AddChild("Camera").Add<Camera>();
    camera.CullingMask = LayerBit(OFFSTAGE_LAYER);
    camera.Subject = stage;
    camera.Background = Color::CLEAR;
    camera.FieldOfView = FIELD_OF_VIEW;
    camera.FarClip = 3 * STAND_DEPTH;
    camera.TargetTexture = std::make_shared<RenderTexture>(pixels, pixels);

    SceneObject& object = camera.Owner();
    object.SetRotation(FromEuler({LOOK_DOWN_ANGLE, 180, 0}));
    object.SetPosition(object.Position() + STAND_POSITION - camera.ViewportToWorld({0.5f, STAND_HEIGHT, STAND_DEPTH}));
    return camera;
}

SceneObject& AddStand(SceneObject& stage, std::string name) {
    SceneObject& stand = stage.AddChild(std::move(name));
    stand.SetPosition(STAND_POSITION);
    return stand;
}

} // namespace

CharacterRenderer& MakeOffstagePreview(SceneObject& parent, int pixels) {
    const auto build = [pixels](SceneObject& stage) -> CharacterRenderer& {
        stage.Layer = OFFSTAGE_LAYER;
        auto& preview = stage.Add<CharacterRenderer>();
        preview.CharacterParent = AddStand(stage, "Character");
        preview.ItemParent = AddStand(stage, "Item");
        preview.ItemParent->SetPosition(STAND_POSITION + Axis::UP * ITEM_HEIGHT);
        preview.ItemParent->SetLocalScale(ITEM_SCALE);
        preview.ItemHeight = ITEM_HEIGHT;
        preview.CharacterCamera = AddStageCamera(stage, pixels);
        preview.UseUIStackManager = false;
        return preview;
    };
    return parent.Instantiate(build, "PreviewStage");
}

PreviewFrame Preview(const UiNode& parent, float size) {
    const Canvas& canvas = Canvas::Of(parent.Object());
    // Beside the canvas and not on it, where it would be scaled with the screen.
    CharacterRenderer& preview = MakeOffstagePreview(*canvas.Owner().Parent(), static_cast<int>(size));
    preview.CharacterCamera->SetEnabled(false);
    preview.UICamera = canvas.ViewCamera;
    preview.UseUIStackManager = true;

    const auto build = [&preview](SceneObject& root) -> RawImage& {
        root.Add<PreviewPicture>().Preview = preview;
        return *Ui(root).With<RawImage>();
    };
    const Ui picture = Ui(parent.Object().Instantiate(build, "Preview")).At(Center).Size(size);
    preview.Picture = picture;
    return {picture, picture.Group("Stand").Span({0.5f, STAND_HEIGHT}, {0.5f, STAND_HEIGHT}), preview};
}

} // namespace tussel::kit
