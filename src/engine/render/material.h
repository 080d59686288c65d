#pragma once

#include "engine/render/gpu.h"
#include "engine/render/property_block.h"

namespace tussel {

class Material;
class Shader;

/// A material as renderers share it. It cannot be written to: copy it, or ask a renderer for its own.
using MaterialRef = std::shared_ptr<const Material>;

/// How a surface looks: a shader, values for its properties, and how it is drawn.
class Material : public PropertyBlock {
public:
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    /// From content/materials. Throws JsonError for an unknown name or a bad definition.
    static const MaterialRef& Load(std::string_view name);
    /// Null for an unknown name.
    static MaterialRef TryLoad(std::string_view name);

    std::string Name;
    Shader* Program = nullptr;
    DrawState State;
    /// Lower queues are drawn first.
    int Queue = OPAQUE_QUEUE;
    bool Outlined = false;
    /// What replacement shaders select by.
    std::vector<std::string> Tags;

    bool HasTag(std::string_view tag) const;
};

/// Draws `source` over all of `destination` (null is the screen), which must be another texture. A material reads it
/// as "_MainTex". Does nothing without a context.
void Blit(Texture& source, RenderTexture* destination, BlendMode blend = BlendMode::Opaque);
void Blit(Texture& source, RenderTexture* destination, const Material& material);

} // namespace tussel
