#pragma once

/// The components of the views of projectiles and carryable items. Each sits on its view's root, and does nothing
/// while its entity is not in the current frame.

#include "base/subscription.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/art/sprite.h"

namespace tussel {

/// Throws sparks where the projectile strikes.
class ProjectileHit final : public Component {
public:
    std::string HitEffect;
    /// In the view's own axes.
    Vector3 EffectPosition;

private:
    void OnEnable() override;
    void OnDisable() override { m_hit.Reset(); }

    Subscription m_hit;
};

/// Points the projectile the way it flies, up and down too.
class ProjectileRotation final : public Component {
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};

/// A gem or the ball: its SimpleBlobShadow is hidden while it is carried.
class CarryableObject final : public Component {
public:
    /// What the attack stick shows while the local player carries it.
    Sprite ThrowIcon;

private:
    void OnUpdate() override;

    bool m_beingCarried = false;
};

} // namespace tussel
