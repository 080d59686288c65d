/*
 * Adds a glow by taking over the camera's PostProcess callback while the component is enabled.
 * Apply shrinks the picture, enlarges it again to smear it, and lets the material combine the
 * result with the untouched source.
 */
#include "menus/widgets/bloom_camera_effect.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "menus/widgets/authored_divisor.h"

namespace tussel {
namespace {

std::shared_ptr<RenderTexture> Resized(Texture& source, int width, int height) {
    auto resized = RenderTexture::Temporary(width, height);
    Blit(source, resized.get());
    return resized;
}

} // namespace

void BloomCameraEffect::OnEnable() {
    // Apply divides by Iterations, so a zero has to be caught before the callback is installed.
    AuthoredDivisor(Iterations, "BloomCameraEffect.Iterations");
    Owner().Get<Camera>().PostProcess = std::bind_front(&BloomCameraEffect::Apply, this);
}

void BloomCameraEffect::OnDisable() {
    if (auto* camera = Owner().Find<Camera>()) {
        camera->PostProcess = nullptr;
    }
}

void BloomCameraEffect::Apply(RenderTexture& source, RenderTexture* destination) const {
    auto glow = Resized(source, source.Width() / (2 * Iterations), source.Height() / (2 * Iterations));
    // With 4 iterations a 1024 pixel wide source gives widths of 128, then 512, 256 and 128, and
    // the next loop doubles that back to 1024.
    for (int i = 1; i < Iterations; ++i) {
        glow = Resized(*glow, source.Width() >> i, source.Height() >> i);
    }
    for (int i = 1; i < Iterations; ++i) {
        glow = Resized(*glow, glow->Width() * 2, glow->Height() * 2);
    }
    Material bloom = *Material::Load(MaterialName);
    bloom.SetTexture("_BloomTex", glow);
    Blit(source, destination, bloom);
}

} // namespace tussel
