#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// A soft shadow on the ground below its object. It shrinks as the object rises, and goes when it falls through.
class SimpleBlobShadow final : public Component {
public:
    std::string ShadowModel = "ground_shadow";
    /// Across, in world units.
    float Size = 1;
    /// On the ground, and at MaxHeight or above.
    float MaxScale = 1;
    float MinScale = 0.2f;
    float MaxHeight = 5;

    void SetShadowVisible(bool visible) { m_allowShadowVisible = visible; }
    /// Null until the first frame.
    SceneObject* Shadow() const { return m_shadow.Get(); }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    WeakHandle<SceneObject> m_shadow;
    bool m_allowShadowVisible = true;
};

} // namespace tussel
