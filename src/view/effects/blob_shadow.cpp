/*
 * Keeps a model on the ground under its object, unrotated, and sets its size from the object's
 * height in each late update.
 */
#include "view/effects/blob_shadow.h"

#include "engine/render/model.h"

namespace tussel {

void SimpleBlobShadow::OnStart() {
    m_shadow = Owner().AddChild("BlobShadow");
    m_shadow->SetLocalScale(0);
    AddModel(*m_shadow, ShadowModel);
}

void SimpleBlobShadow::OnLateUpdate() {
    const Vector3 position = Owner().Position();
    const float height = std::min(position.y, MaxHeight);
    const bool visible = height >= 0 && m_allowShadowVisible;
    if (m_shadow->IsActive() != visible) {
        m_shadow->SetActive(visible);
    }
    // With the default settings, a height of 2.5 is halfway to MaxHeight and gives 0.6.
    m_shadow->SetLocalScale(Size * MaxScale * LerpUnclamped(MaxScale, MinScale, height / MaxHeight));
    m_shadow->SetRotation({});
    m_shadow->SetPosition({position.x, 0, position.z});
}

} // namespace tussel
