#pragma once

#include "base/random.h"
#include "engine/render/particle_effect.h"

namespace tussel {

/// Whether an operation also reaches the particle systems below the object.
enum class Reach { Alone, WithChildren };

/// Runs one effect at its object. It takes one draw call for each material among the effect's shapes.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(const ParticleEffect& effect);

    /// Plays whenever it is enabled; being disabled always stops and clears it.
    bool PlayOnWake = true;
    float SimulationSpeed = 1;
    /// Multiplies every particle.
    Color Tint;

    /// Resumes when paused, starts over when not emitting, and otherwise changes nothing.
    void Play(Reach reach = Reach::WithChildren);
    void Pause(Reach reach = Reach::WithChildren);
    /// Ends the emission. Live particles finish.
    void Stop(Reach reach = Reach::WithChildren);
    void Clear(Reach reach = Reach::WithChildren);
    /// Moves this system alone on by that many seconds.
    void Simulate(float seconds);

    /// From Play until it is paused or stopped, or has run out and lost its last particle.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    bool IsEmitting() const { return IsPlaying() && m_emitting; }
    /// Emitting, paused or holding particles.
    bool IsAlive(Reach reach = Reach::WithChildren) const;
    int ParticleCount() const;
    float Duration() const { return m_effect.Duration; }

    /// Disabling it hides the particles, which go on moving.
    Renderer& GetRenderer() const { return *m_renderer; }

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    friend class ParticleRenderer;
    enum class State { Stopped, Playing, Paused };

    /// In the world, or in the effect's own space, as its emitter says.
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        Quaternion Orientation;
        Vector3 Center;
        Color Paint;
        float Size = 1;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Life = 1;
    };

    struct Stream {
        std::vector<Particle> Particles;
        float Owed = 0;
        int BurstsDone = 0;
    };

    template <class Action> void ForEachReached(Reach reach, Action action) const;
    void Restart();
    void Emit(const ParticleEmitter& emitter, Stream& stream, float seconds);
    Particle Spawn(const ParticleEmitter& emitter, float turnFraction);
    void Move(const ParticleEmitter& emitter, Particle& particle, float seconds) const;
    Vector3 RandomDirection();
    Matrix4 EffectToWorld() const;

    const ParticleEffect& m_effect;
    std::vector<Stream> m_streams;
    WeakHandle<Renderer> m_renderer;
    Random m_random;
    State m_state = State::Stopped;
    bool m_emitting = false;
    float m_time = 0;
};

/// Gives the object a particle system for the named effect.
ParticleSystem& AddEffect(SceneObject& object, std::string_view name);

} // namespace tussel
