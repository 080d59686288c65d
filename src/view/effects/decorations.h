#pragma once

/// Small components that liven up a scene, and know nothing of the match.

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace tussel {

class ParticleSystem;

/// Circles the point where it started, in the x-y plane.
class CircularMovement final : public Component {
public:
    /// Degrees a frame, clockwise.
    float Speed = 1;
    float Radius = 1;

private:
    void OnStart() override { m_center = Owner().Position(); }
    void OnUpdate() override;

    Vector3 m_center;
    float m_angle = 0;
};

/// Shows an effect's marks on the floor only if it went off on the floor.
class ConditionalDecal final : public Component {
public:
    WeakHandle<SceneObject> DecalsRoot;

private:
    void OnEnable() override { StartRoutine(Decide()); }
    Routine Decide();
};

/// Now and then plays the particle system on its object at a vertex of a mesh, while a band of light sweeps over it.
class Glare final : public Component {
public:
    /// Its material should have "_ReflectionPosition".
    WeakHandle<MeshRenderer> Target;
    /// The pause between two glints is Interval, give or take IntervalRandom.
    float Interval = 1;
    float IntervalRandom = 1;
    /// Where the band is, spread over the glint.
    std::vector<float> Fade{0, 1};

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    void StartPause();
    void StartGlint();

    WeakHandle<ParticleSystem> m_sparkle;
    float m_pauseLeft = 0;
    /// Above zero while a glint runs.
    float m_glintTime = 0;
};

/// Gives the renderer's object a child that glints over it with the named particle effect, whose one round is one
/// glint. The renderer's materials should be "glare" ones for the band to show.
Glare& AddGlare(MeshRenderer& target, std::string_view effect);
/// The glint that runs over the gems' models now and then.
inline constexpr std::string_view GEM_GLINT = "gem_glint";

} // namespace tussel
