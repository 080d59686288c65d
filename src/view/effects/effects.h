#pragma once

/// Effects go by name. A template registered under the name is used as it is; otherwise the name is that of a particle
/// effect in content/effects, whose object goes away by itself when it is spent.

#include "base/subscription.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace tussel {

class ParticleSystem;

/// Spawn and Attach return the new object, which is playing. An empty name gives null, and so does an unknown one,
/// with a warning.
namespace Effects {

bool Exists(std::string_view name);
/// In the scene, with the template's own pose added.
SceneObject* Spawn(std::string_view name, Vector3 position, Quaternion rotation = {});
/// As a child, with the template's own pose.
SceneObject* Attach(std::string_view name, SceneObject& parent);
/// Plays all of an effect at that speed. Returns the particle system on its root; null without one, and for null.
ParticleSystem* Play(SceneObject* effect, float speed = 1);

} // namespace Effects

/// Watches the particle system on its object, twice a second, until nothing is left of it.
class SpentEffectWatcher : public Component {
protected:
    virtual void OnSpent() = 0;

private:
    void OnEnable() override { StartRoutine(Watch()); }
    Routine Watch();
};

/// Returns to the EffectSpawner's pool.
class PooledEffect final : public SpentEffectWatcher {
    void OnSpent() override { Owner().SetActive(false); }
};

class DestroyParticleSystemOnDone final : public SpentEffectWatcher {
    void OnSpent() override { Owner().Destroy(); }
};

/// Shows the effects that the simulation asks for, and reuses the spent ones. They are its children.
class EffectSpawner final : public Component {
public:
    /// A playing effect of that name, at the position. Null, with an error, for an unknown name.
    SceneObject* GetObjectFromPool(std::string_view name, Vector3 position = {});

private:
    void OnEnable() override;
    void OnDisable() override { m_spawnEffect.Reset(); }

    std::map<std::string, std::vector<WeakHandle<SceneObject>>, std::less<>> m_effectPool;
    Subscription m_spawnEffect;
};

} // namespace tussel
