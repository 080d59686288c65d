/*
 * Creates effects by name, from an authored template or else from the art catalog. One-shot
 * effects are placed in the scene or on a parent, while EffectSpawner keeps a pool for each name
 * and reuses what has become inactive. It answers the simulation's events and adds a sound to the
 * effects that have one.
 */
#include "view/effects/effects.h"

#include "app/audio/tussel_audio.h"
#include "base/log.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "sim/state/events/events.h"
#include "view/entities/sim_space.h"

namespace tussel {
namespace {

constexpr float SPENT_CHECK_INTERVAL = 0.5f;

/// The effects that the simulation asks for and that make a sound.
struct EffectSound {
    std::string_view Effect;
    std::string_view Sound;
};

constexpr EffectSound EFFECT_SOUNDS[] = {
    {"CoinCollect", "gameplay/coin"},         {"explosion_small", "gameplay/explosion"},
    {"explosion_mine", "gameplay/explosion"}, {"explosion_large", "gameplay/explosion"},
    {"explosion_huge", "gameplay/explosion"},
};

std::string_view SoundOf(std::string_view effect) {
    const auto* found = std::ranges::find(EFFECT_SOUNDS, effect, &EffectSound::Effect);
    return found == std::end(EFFECT_SOUNDS) ? std::string_view() : found->Sound;
}

/// The effect is placed before it wakes, so that its first particles start in the right spot.
template <class Watcher, class Place> SceneObject& Create(std::string_view name, SceneObject& parent, Place place) {
    const auto build = [&](SceneObject& root) {
        // A template takes precedence and gets no watcher here; only a bare catalog effect does.
        if (const Template* authored = Templates::Find(name)) {
            (*authored)(root);
        } else {
            AddEffect(root, name);
            root.Add<Watcher>();
        }
        place(root);
    };
    return parent.Instantiate(build, std::string(name));
}

template <class Place> SceneObject* CreateOneShot(std::string_view name, SceneObject& parent, Place place) {
    if (Effects::Exists(name)) {
        return &Create<DestroyParticleSystemOnDone>(name, parent, place);
    }
    // An empty name quietly means no effect, and only an unknown one is worth a warning.
    if (!name.empty()) {
        Log::Warning("There is no effect named '{}'.", name);
    }
    return nullptr;
}

} // namespace

bool Effects::Exists(std::string_view name) {
    return Templates::Find(name) || ArtCatalog::Has(ArtKind::Effects, name);
}

SceneObject* Effects::Spawn(std::string_view name, Vector3 position, Quaternion rotation) {
    return CreateOneShot(name, World::Current().Scene(), [&](SceneObject& root) {
        // The template has already run, so its own position serves as an offset: a root at height
        // 1, spawned at (3, 0, 2), lands at (3, 1, 2). The given rotation does not turn that
        // offset.
        root.SetPosition(position + root.LocalPosition());
        root.SetRotation(rotation * root.LocalRotation());
    });
}

SceneObject* Effects::Attach(std::string_view name, SceneObject& parent) {
    return CreateOneShot(name, parent, [](SceneObject&) {});
}

ParticleSystem* Effects::Play(SceneObject* effect, float speed) {
    // The particle system must be on the effect's root; one on a child alone gives null, and no
    // speed is changed.
    auto* particles = effect ? effect->Find<ParticleSystem>() : nullptr;
    if (!particles) {
        return nullptr;
    }
    for (ParticleSystem* part : effect->FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        part->SimulationSpeed = speed;
    }
    particles->Play();
    return particles;
}

Routine SpentEffectWatcher::Watch() {
    // A weak handle, because the effect may be destroyed during the wait. Without a particle
    // system the loop never runs and OnSpent is not called.
    const WeakHandle<ParticleSystem> particles = Owner().Find<ParticleSystem>();
    while (particles) {
        // The end is noticed up to half a second late, in exchange for few checks.
        co_await Wait::Seconds(SPENT_CHECK_INTERVAL);
        if (particles && !particles->IsAlive()) {
            OnSpent();
            break;
        }
    }
}

SceneObject* EffectSpawner::GetObjectFromPool(std::string_view name, Vector3 position) {
    if (!Effects::Exists(name)) {
        Log::Error("There is no effect named '{}'.", name);
        return nullptr;
    }
    auto& pool = m_effectPool[std::string(name)];
    // An inactive effect is free for reuse, and handles to destroyed ones are passed over.
    const auto spent = std::ranges::find_if(pool, [](const auto& effect) { return effect && !effect->IsActive(); });
    if (spent == pool.end()) {
        const auto place = [position](SceneObject& root) { root.SetPosition(position); };
        // None is free, so the pool grows by one.
        return pool.emplace_back(Create<PooledEffect>(name, Owner(), place)).Get();
    }
    SceneObject& effect = **spent;
    // Moved before it is activated, so that it does not start at its old place.
    effect.SetPosition(position);
    effect.SetActive(true);
    if (auto* particles = effect.Find<ParticleSystem>()) {
        particles->Play();
    }
    return &effect;
}

void EffectSpawner::OnEnable() {
    m_spawnEffect = EventSpawnEffect::OnRaised.Add([this](const EventSpawnEffect& event) {
        SceneObject* effect = GetObjectFromPool(event.EffectName, TusselFPUtils::SimToEngineVector3(event.Position));
        // An unknown effect gives null, and then makes no sound either.
        if (effect) {
            TusselAudio::Play(SoundOf(event.EffectName), effect);
        }
    });
}

} // namespace tussel
