#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// Hands out 3D previews from a fixed set. A preview is free while its object is inactive.
template <class Preview> class PreviewPool final : public Component {
public:
    std::vector<WeakHandle<Preview>> CharacterRenderers;

    /// The first free one, emptied and activated; null when all are in use.
    Preview* ReserveParent() const {
        for (const WeakHandle<Preview>& preview : CharacterRenderers) {
            if (!preview->Owner().IsActive()) {
                preview->Remove3dObjects();
                preview->Owner().SetActive(true);
                return preview.Get();
            }
        }
        return nullptr;
    }

    /// Its 3D objects stay until it is reserved again.
    void FreeParent(const Preview& freeRenderer) const {
        for (const WeakHandle<Preview>& preview : CharacterRenderers) {
            if (preview.Get() == &freeRenderer) {
                preview->Owner().SetActive(false);
            }
        }
    }

    static void ClearParentFromObjects(Preview& renderer) { renderer.Remove3dObjects(); }

    void ResetAllCharacterRenderers() const {
        for (const WeakHandle<Preview>& preview : CharacterRenderers) {
            preview->Remove3dObjects();
            preview->Owner().SetActive(false);
        }
    }

private:
    void OnWake() override {
        for (const WeakHandle<Preview>& preview : CharacterRenderers) {
            preview->Owner().SetActive(false);
        }
    }
};

class CharacterRenderer;
using RendererTexturePooling = PreviewPool<CharacterRenderer>;

} // namespace tussel
