#pragma once

#include "base/text.h"
#include "engine/render/renderer.h"

namespace tussel::RendererExtensions {

/// Swaps each material for its "_Menu" variant, where there is one.
inline void ChangeMaterialsToMenuMaterials(Renderer& renderer) {
    std::vector<MaterialRef> materials = renderer.Materials();
    for (MaterialRef& material : materials) {
        if (auto variant =
                material ? Material::TryLoad(ReplaceAll(material->Name, " (Instance)", "") + "_Menu") : nullptr) {
            material = std::move(variant);
        }
    }
    renderer.SetMaterials(std::move(materials));
}

} // namespace tussel::RendererExtensions
