#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace tussel {

/// A burning fuse: each time it is enabled, its object throbs and changes colour, phase by phase.
class BombLoadAnimation final : public Component {
public:
    static constexpr Color DEFAULT_COLOR{1, 1, 1, 0};

    struct Phase {
        /// Seconds from one throb to the next; at least 0.1.
        float Beat = 0.5f;
        /// Its alpha is the strength.
        Color Tint = DEFAULT_COLOR;
    };

    float Duration = 1;
    WeakHandle<Renderer> Target;
    /// At least one. They share the duration evenly.
    std::vector<Phase> Phases{Phase()};

    void SetupBounce();
    void SetColor(Color color);

private:
    void OnEnable() override;
    void OnDisable() override;
    const Phase& PhaseAt(float time) const;

    Vector3 m_originalScale{1};
};

} // namespace tussel
