#pragma once

#include "engine/render/camera.h"

namespace tussel {

/// Sits beside the match camera, and ripples the picture over invisible characters. It costs nothing while no
/// invisibility hat is active.
class PostCamera final : public Component {
public:
    /// Blends the picture, given the mask as "_MaskTex".
    std::string EffectMaterial = "shimmer";
    /// Paints the mask.
    std::string MaskMaterial = "mask";

private:
    void OnWake() override;
    void OnUpdate() override;

    void Composite(RenderTexture& source, RenderTexture* destination) const;

    WeakHandle<Camera> m_camera;
    WeakHandle<Camera> m_postCamera;
};

} // namespace tussel
