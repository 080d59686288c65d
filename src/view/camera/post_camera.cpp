/*
 * Hooks a post-process step into the camera on its object while some character's invisibility hat
 * is active, and takes it out otherwise. The step draws the tagged objects into a mask with a
 * second camera, then blends the picture through the effect material.
 */
#include "view/camera/post_camera.h"

#include "engine/render/texture.h"
#include "match/runner/sim_util.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

constexpr auto INVISIBILITY_HAT = AssetRef<SuperAbilitySpec>::FromGuid("HatInvisibilitySpec");
constexpr const char* MASKED_TAG = "MyTag";

bool IsAnyoneInvisible(Frame& frame) {
    for (const Character& character : frame.GetAllCharacters()) {
        if (character.SuperAbility.IsActive && character.SuperAbility.SuperAbilitySpec == INVISIBILITY_HAT) {
            return true;
        }
    }
    return false;
}

} // namespace

void PostCamera::OnWake() {
    m_camera = Owner().Get<Camera>();
    m_postCamera = Owner().Instantiate(
        [](SceneObject& root) -> Camera& {
            auto& camera = root.Add<Camera>();
            // Disabled, so that it draws only when Composite asks it to.
            camera.SetEnabled(false);
            return camera;
        },
        "Camera_PostFX");
}

void PostCamera::OnUpdate() {
    Frame* frame = SimUtil::CurrentFrame();
    if (!frame) {
        // Without a frame, the last choice stays in place.
        return;
    }
    if (IsAnyoneInvisible(*frame)) {
        m_camera->PostProcess = [this](RenderTexture& source, RenderTexture* target) { Composite(source, target); };
    } else {
        m_camera->PostProcess = nullptr;
    }
}

void PostCamera::Composite(RenderTexture& source, RenderTexture* destination) const {
    const auto mask = RenderTexture::Temporary(source.Width() / 2, source.Height() / 2);
    // Comes before the settings below, which it would otherwise overwrite.
    m_postCamera->CopyFrom(*m_camera);
    m_postCamera->Clear = CameraClear::Color;
    m_postCamera->Background = Color::BLACK;
    m_postCamera->Sky = nullptr;
    m_postCamera->TargetTexture = mask;
    m_postCamera->RenderWithShader(Material::Load(MaskMaterial), MASKED_TAG);
    m_postCamera->TargetTexture = nullptr;

    // A copy, so that the temporary mask is not left set in the loaded material.
    Material effect = *Material::Load(EffectMaterial);
    effect.SetTexture("_MaskTex", mask);
    Blit(source, destination, effect);
}

} // namespace tussel
