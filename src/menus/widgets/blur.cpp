/*
 * Takes a still of one or more cameras and blurs it in numbered passes. BlurNow draws the cameras
 * into a small texture, hands it to the image and sets m_nextPass. From then on BlurOneRound runs
 * once per update, or in a loop inside BlurNow, until the last pass clears m_nextPass.
 */
#include "menus/widgets/blur.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "menus/widgets/authored_divisor.h"

namespace tussel {
namespace {

std::vector<WeakHandle<Camera>> ScreenCameras() {
    std::vector<WeakHandle<Camera>> cameras;
    for (Camera* camera : World::Current().FindAll<Camera>()) {
        // A camera that already draws into a texture is skipped, since BlurNow borrows
        // TargetTexture and resets it to null.
        if (camera->IsActiveAndEnabled() && !camera->TargetTexture) {
            cameras.emplace_back(camera);
        }
    }
    // Lower depths come first, so that higher ones draw over them; cameras of equal depth keep the
    // order they were found in.
    std::ranges::stable_sort(cameras, {}, [](WeakHandle<Camera> camera) { return camera->Depth; });
    return cameras;
}

} // namespace

void Blur::BlurNow() {
    AuthoredDivisor(BlurIterations, "Blur.BlurIterations");
    const glm::ivec2 size = Screen::Size() * TextureScaleFactor;
    UiImage->Source = nullptr;
    m_picture = std::make_shared<RenderTexture>(size.x, size.y);
    m_composition = std::make_shared<RenderTexture>(size.x, size.y);
    for (const WeakHandle<Camera>& camera : Cameras.empty() ? ScreenCameras() : Cameras) {
        camera->TargetTexture = m_picture;
        // Runs even if Render throws, so no camera stays redirected away from the screen.
        const ScopeExit backToScreen([&] { camera->TargetTexture = nullptr; });
        camera->Render();
    }
    UiImage->Source = m_picture;
    m_nextPass = 1;
    while (RenderOnOneFrame && m_nextPass) {
        BlurOneRound();
    }
}

void Blur::OnUpdate() {
    if (std::exchange(DebugRenderImmediately, false)) {
        BlurNow();
    }
    if (m_nextPass) {
        BlurOneRound();
    }
}

void Blur::BlurOneRound() {
    Material pass = *Material::Load(MaterialName);
    // With the defaults, pass 1 uses 15 * 1 / 12 = 1.25 and pass 12 the full 15.
    pass.SetFloat("_BlurAmount", BlurAmount * static_cast<float>(*m_nextPass) / static_cast<float>(BlurIterations));
    Blit(*m_picture, m_composition.get());
    Blit(*m_composition, m_picture.get(), pass);
    if (++*m_nextPass > BlurIterations) {
        m_nextPass.reset();
    }
}

} // namespace tussel
