/*
 * Simulates an effect's particles on the CPU and copies their shapes into meshes for drawing.
 * OnAnimate drives Simulate, which moves the particles of each stream, drops the expired ones and
 * then emits new ones; ParticleRenderer reads the streams whenever it is asked to add to a draw
 * list. Stream i belongs to emitter i throughout. World-space particles are converted once, at
 * birth, while the others stay in the effect's space and are converted for each drawing, so they
 * follow the object.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/render/gradient.h"
#include "engine/scene/world.h"

#include <map>

namespace tussel {
namespace {

// At the limit new particles are skipped, not saved up for later.
constexpr std::size_t MOST_PARTICLES_PER_EMITTER = 600;
constexpr float BOUNCINESS = 0.45f;
constexpr float PREWARM_STEP = 0.1f;

std::uint8_t Scaled(std::uint8_t channel, std::uint8_t factor) {
    // Treats 255 as one, so that factor leaves a channel unchanged; 200 scaled by 128 gives 100.
    // The product is an int and does not overflow a byte.
    return static_cast<std::uint8_t>(channel * factor / 255);
}

} // namespace

/// Copies each particle's shape into one mesh for each material.
class ParticleRenderer : public Renderer {
public:
    explicit ParticleRenderer(const ParticleSystem& system) : m_system(system) {}

    void AddTo(DrawList& list) override {
        // The system is held weakly and may be gone. An object scaled to zero shows nothing, not
        // even particles that already live in the world.
        if (!m_system || Owner().WorldScale() == Vector3()) {
            return;
        }
        for (auto& [material, batch] : m_batches) {
            // Emptied rather than erased, so the vectors keep their capacity for the next filling.
            batch.Clear();
        }
        for (std::size_t i = 0; i < m_system->m_streams.size(); ++i) {
            const ParticleEmitter& emitter = m_system->m_effect.Emitters[i];
            for (const ParticleSystem::Particle& particle : m_system->m_streams[i].Particles) {
                AddParticle(emitter, particle, list.From());
            }
        }
        for (auto& [material, batch] : m_batches) {
            const int count = static_cast<int>(batch.Indices.size());
            batch.Sections = {{0, count, m_outlined ? count : 0}};
            batch.Finish();
            list.AddInWorld(*this, batch, material);
        }
    }

private:
    // Takes the particle by value, so that converting it to world space leaves the simulated one
    // alone.
    Matrix4 Placement(const ParticleEmitter& emitter, ParticleSystem::Particle particle, const Viewpoint& from) const {
        if (!emitter.WorldSpace) {
            const Matrix4 toWorld = m_system->EffectToWorld();
            particle.Position = Vector3(toWorld * Vector4(particle.Position, 1));
            // The 0 leaves out the translation, which must not add to a velocity; the position
            // above takes 1 to include it.
            particle.Velocity = Vector3(toWorld * Vector4(particle.Velocity, 0));
            particle.Orientation = Owner().Rotation() * particle.Orientation;
            // The length of the first column is the scale along x. An object scale of 2 and an
            // effect scale of 1.5 make the size three times as large.
            particle.Size *= Length(Vector3(toWorld[0]));
        }
        const Quaternion roll = AngleAxis(-particle.Angle, Axis::FORWARD);
        Quaternion rotation;
        switch (emitter.Faces) {
        case ParticleEmitter::Facing::Camera: rotation = from.Rotation * roll; break;
        case ParticleEmitter::Facing::Ground:
            // The rightmost factor acts first: the shape rolls about its own forward axis and is
            // then tipped over by 90 degrees.
            rotation = particle.Orientation * AngleAxis(90, Axis::RIGHT) * roll;
            break;
        case ParticleEmitter::Facing::Velocity: {
            // In the camera's space, x and y show which way the particle moves on screen. Straight
            // up gives an angle of 0 and straight right gives 90. Depth is ignored, so the shape
            // still faces the camera, and so is the particle's Angle.
            const Vector3 seen = Inverse(from.Rotation) * particle.Velocity;
            rotation = from.Rotation * AngleAxis(-ToDegrees(std::atan2(seen.x, seen.y)), Axis::FORWARD);
            break;
        }
        // These two differ only in the Orientation that Spawn chose. Angle turns them about their
        // up axis.
        case ParticleEmitter::Facing::Fixed:
        case ParticleEmitter::Facing::Tumble:
            rotation = particle.Orientation * AngleAxis(particle.Angle, Axis::UP);
            break;
        }
        const float size = particle.Size * Gradient(emitter.Grow, particle.Age / particle.Life);
        // Added after the conversion to world space, so neither the object's scale nor the
        // effect's changes the distance.
        const Vector3 lift = Normalized(from.Position - particle.Position) * emitter.Lift;
        return ComposeMatrix(particle.Position + lift, rotation, emitter.Stretch * size);
    }

    void AddParticle(const ParticleEmitter& emitter, const ParticleSystem::Particle& particle, const Viewpoint& from) {
        const float progress = particle.Age / particle.Life;
        Color color = Gradient(emitter.Colors, progress) * particle.Paint * m_system->Tint;
        color.A *= Gradient(emitter.Fade, progress);
        const Pixel paint = ToPixel(color);
        const std::uint8_t glow = ToPixel({emitter.Glow}).R;
        const Matrix4 placement = Placement(emitter, particle, from);
        const glm::mat3 turn(placement);

        const Mesh& shape = *emitter.Shape->Geometry;
        for (std::size_t slot = 0; slot < emitter.Shape->Materials.size(); ++slot) {
            Mesh& batch = m_batches[emitter.Shape->Materials[slot]];
            // A shape's indices count from its own first vertex. If the batch already holds 24
            // vertices, index 5 becomes 29. All the shape's vertices are copied for each slot, so
            // this one offset is enough.
            const auto first = static_cast<std::uint32_t>(batch.Vertices.size());
            for (MeshVertex vertex : shape.Vertices) {
                vertex.Position = Vector3(placement * Vector4(vertex.Position, 1));
                vertex.Normal = turn * vertex.Normal;
                // Small particles get thinner outlines. With no stretch, a hull of length 1 at
                // size 0.1 becomes 0.3 outline widths, and from a third of full size it stays at
                // 1.
                vertex.Hull = ClampLength(turn * vertex.Hull * 3.0f, 1);
                vertex.Tint = {Scaled(vertex.Tint.R, paint.R), Scaled(vertex.Tint.G, paint.G),
                               Scaled(vertex.Tint.B, paint.B), Scaled(vertex.Tint.A, paint.A)};
                vertex.Glow = std::max(vertex.Glow, glow);
                // The vertex is already in world space, so no bone of the shape may move it again.
                vertex.Bone = 0;
                batch.Vertices.push_back(vertex);
            }
            const MeshSection& section = shape.Sections[slot];
            m_outlined |= section.OutlinedIndexCount > 0;
            for (const std::uint32_t index : std::span(shape.Indices).subspan(section.FirstIndex, section.IndexCount)) {
                batch.Indices.push_back(first + index);
            }
        }
    }

    WeakHandle<const ParticleSystem> m_system;
    std::map<MaterialRef, Mesh> m_batches;
    bool m_outlined = false;
};

// After this one draw for the seed, the system uses its own generator and leaves the world's
// sequence alone.
ParticleSystem::ParticleSystem(const ParticleEffect& effect)
    : m_effect(effect), m_streams(effect.Emitters.size()), m_random(World::Current().GetRandom().NextBits()) {}

template <class Action> void ParticleSystem::ForEachReached(Reach reach, Action action) const {
    // The search has to include the owner itself, since Alone picks this system out of the
    // results.
    for (ParticleSystem* system : Owner().FindAllInChildren<ParticleSystem>()) {
        if (system == this || reach == Reach::WithChildren) {
            action(*system);
        }
    }
}

void ParticleSystem::Play(Reach reach) {
    ForEachReached(reach, [](ParticleSystem& system) {
        if (system.IsPaused()) {
            system.m_state = State::Playing;
        } else if (!system.IsEmitting()) {
            // Also reached while the last particles of an earlier run are still alive. Restart
            // keeps them, and the new ones join them.
            system.Restart();
        }
    });
}

void ParticleSystem::Pause(Reach reach) {
    ForEachReached(reach, [](ParticleSystem& system) {
        if (system.IsPlaying()) {
            system.m_state = State::Paused;
        }
    });
}

void ParticleSystem::Stop(Reach reach) {
    ForEachReached(reach, [](ParticleSystem& system) {
        // A paused system becomes stopped as well, so its frozen particles move again and live out
        // their time.
        system.m_state = State::Stopped;
        system.m_emitting = false;
    });
}

void ParticleSystem::Clear(Reach reach) {
    ForEachReached(reach, [](ParticleSystem& system) {
        for (Stream& stream : system.m_streams) {
            stream.Particles.clear();
        }
    });
}

bool ParticleSystem::IsAlive(Reach reach) const {
    bool alive = false;
    ForEachReached(reach, [&](const ParticleSystem& system) {
        alive |= system.IsEmitting() || system.IsPaused() || system.ParticleCount() > 0;
    });
    return alive;
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Stream& stream : m_streams) {
        count += stream.Particles.size();
    }
    return static_cast<int>(count);
}

void ParticleSystem::OnAttach() {
    m_renderer = Owner().Add<ParticleRenderer>(*this);
}

void ParticleSystem::OnEnable() {
    if (PlayOnWake) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    Stop(Reach::Alone);
    Clear(Reach::Alone);
}

void ParticleSystem::OnAnimate() {
    // A time of 0 marks a fresh start, so this runs once for each Restart. A Duration of 0.35
    // takes four steps.
    if (m_effect.Prewarm && IsEmitting() && m_time == 0) {
        while (m_time < m_effect.Duration) {
            Simulate(PREWARM_STEP);
        }
    }
    // Stopped systems are simulated too, or their remaining particles would hang in place.
    if (!IsPaused()) {
        Simulate(Time::Delta() * SimulationSpeed);
    }
}

/// Nothing is born until the next Simulate, so whoever made the object can still put it in its place.
void ParticleSystem::Restart() {
    m_state = State::Playing;
    m_emitting = true;
    m_time = 0;
    for (Stream& stream : m_streams) {
        stream.Owed = 0;
        stream.BurstsDone = 0;
    }
}

void ParticleSystem::Simulate(float seconds) {
    m_time += seconds;
    for (std::size_t i = 0; i < m_streams.size(); ++i) {
        const ParticleEmitter& emitter = m_effect.Emitters[i];
        Stream& stream = m_streams[i];
        // Old particles move before new ones are emitted, so a new particle is first seen at its
        // starting point with an age of 0.
        for (Particle& particle : stream.Particles) {
            Move(emitter, particle, seconds);
        }
        // Done before Emit to make room under the limit. It also keeps the progress of each
        // remaining particle below 1.
        std::erase_if(stream.Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
        if (m_emitting && m_time >= emitter.Delay) {
            Emit(emitter, stream, seconds);
        }
    }
    // Comes after the emission, so the step that passes the end still emits. A short effect thus
    // gets its burst even if the first step is longer than its Duration.
    m_emitting = m_emitting && (m_effect.Loops || m_time < m_effect.Duration);
    if (IsPlaying() && !m_emitting && ParticleCount() == 0) {
        m_state = State::Stopped;
    }
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, Stream& stream, float seconds) {
    // Counts the rounds begun since the delay. With a Duration of 2 and a Delay of 0.5, a time of
    // 4.6 gives 1 + 2 = 3.
    const int burstsDue = m_effect.Loops ? 1 + static_cast<int>((m_time - emitter.Delay) / m_effect.Duration) : 1;
    // Records the new count while comparing the old one. A long step that passes several rounds
    // still makes a single burst.
    if (std::exchange(stream.BurstsDone, burstsDue) < burstsDue) {
        for (int i = 0; i < emitter.Count && stream.Particles.size() < MOST_PARTICLES_PER_EMITTER; ++i) {
            // Spaces a burst evenly around a ring: a Count of 4 gives 0, 90, 180 and 270 degrees.
            stream.Particles.push_back(Spawn(emitter, static_cast<float>(i) / static_cast<float>(emitter.Count)));
        }
    }
    // Owed carries fractions between steps. At 0.32 a step, the fourth step reaches 1.28, emits
    // one particle and leaves 0.28. The debt is paid even at the limit, so no backlog bursts out
    // later.
    for (stream.Owed += emitter.Rate * seconds; stream.Owed >= 1; --stream.Owed) {
        if (stream.Particles.size() < MOST_PARTICLES_PER_EMITTER) {
            stream.Particles.push_back(Spawn(emitter, m_random.Value()));
        }
    }
}

ParticleSystem::Particle ParticleSystem::Spawn(const ParticleEmitter& emitter, float turnFraction) {
    using Source = ParticleEmitter::Source;
    const auto draw = [&](Vector2 range) { return m_random.Range(range.x, range.y); };
    const Vector3 outward =
        emitter.From == Source::Ring ? AngleAxis(360 * turnFraction, Axis::UP) * Axis::FORWARD : RandomDirection();
    // The cube root spreads points evenly through the ball; without it they would crowd the
    // centre. A point source also uses the outward direction, which a Radius of zero reduces to
    // the Offset.
    const Vector3 start = emitter.From == Source::Box      ? Vector3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})}
                          : emitter.From == Source::Sphere ? outward * std::cbrt(m_random.Value())
                                                           : outward;
    Vector3 direction = emitter.Direction == Vector3() ? outward : emitter.Direction;
    if (emitter.Spread > 0) {
        const Vector3 hinge = Normalized(Cross(direction, RandomDirection()));
        // Tilts the direction by at most Spread degrees. The square root keeps the particles from
        // bunching around the middle: with a Spread of 30, a draw of 0.25 tilts by 15 degrees.
        direction = AngleAxis(emitter.Spread * std::sqrt(m_random.Value()), hinge) * direction;
    }

    // The initialisers run from top to bottom, so reordering the fields would change which random
    // number each one gets.
    Particle particle{
        .Position = emitter.Offset + emitter.Turn * (start * emitter.Radius),
        .Velocity = emitter.Turn * direction * draw(emitter.Speed),
        .Orientation =
            emitter.Faces == ParticleEmitter::Facing::Tumble ? LookRotation(RandomDirection(), outward) : emitter.Turn,
        .Center = emitter.Offset,
        .Paint = m_random.Pick(emitter.Pick),
        .Size = draw(emitter.Size),
        .Angle = draw(emitter.Angle),
        .Spin = draw(emitter.Spin),
        .Life = draw(emitter.Life),
    };
    if (emitter.WorldSpace) {
        const Matrix4 toWorld = EffectToWorld();
        particle.Position = Vector3(toWorld * Vector4(particle.Position, 1));
        particle.Center = Vector3(toWorld * Vector4(particle.Center, 1));
        particle.Velocity = Vector3(toWorld * Vector4(particle.Velocity, 0));
        particle.Orientation = Owner().Rotation() * particle.Orientation;
        particle.Size *= Length(Vector3(toWorld[0]));
    }
    return particle;
}

void ParticleSystem::Move(const ParticleEmitter& emitter, Particle& particle, float seconds) const {
    particle.Age += seconds;
    particle.Angle += particle.Spin * seconds;
    particle.Velocity.y -= emitter.Gravity * seconds;
    // The exponential makes drag independent of the step length: with a Drag of 2, two steps of
    // 0.1 slow a particle as much as one of 0.2. It also never reverses the velocity.
    particle.Velocity *= std::exp(-emitter.Drag * seconds);
    particle.Position += particle.Velocity * seconds;
    if (emitter.Orbit != 0) {
        const Quaternion swirl = AngleAxis(emitter.Orbit * seconds, Axis::UP);
        particle.Position = particle.Center + swirl * (particle.Position - particle.Center);
        // The velocity turns along with the position, so that the particle keeps its heading
        // relative to the centre.
        particle.Velocity = swirl * particle.Velocity;
    }
    // The floor is at world height 0. Only falling particles bounce, so one that is still below
    // the floor after its bounce is not turned back down.
    if (emitter.Bounces && particle.Velocity.y < 0) {
        const float height =
            emitter.WorldSpace ? particle.Position.y : (EffectToWorld() * Vector4(particle.Position, 1)).y;
        if (height < particle.Size / 2) {
            // All axes lose speed, and y also changes sign: (2, -4, 0) becomes (0.9, 1.8, 0).
            particle.Velocity *= Vector3(1, -1, 1) * BOUNCINESS;
        }
    }
}

Vector3 ParticleSystem::RandomDirection() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions. A height of 0.6 leaves a width of 0.8.
    const float height = m_random.Range(-1.0f, 1.0f);
    const float angle = ToRadians(m_random.Range(0.0f, 360.0f));
    const float width = std::sqrt(1 - height * height);
    return {width * std::cos(angle), height, width * std::sin(angle)};
}

Matrix4 ParticleSystem::EffectToWorld() const {
    return Owner().LocalToWorld() * ComposeMatrix({}, {}, Vector3(m_effect.Scale));
}

ParticleSystem& AddEffect(SceneObject& object, std::string_view name) {
    // The system keeps a reference to the effect, which must therefore outlive it.
    return object.Add<ParticleSystem>(ParticleEffect::Load(name));
}

} // namespace tussel
