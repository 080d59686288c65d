#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tussel {

class RenderTexture;

/// Adds a glow to the picture of the camera on its object, while it is enabled.
class BloomCameraEffect final : public Component {
public:
    /// Combines the picture with its blurred copy, "_BloomTex".
    std::string MaterialName = "bloom";
    int Iterations = 4;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(RenderTexture& source, RenderTexture* destination) const;
};

} // namespace tussel
