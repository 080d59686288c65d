/*
 * Moves objects in circles, hides floor marks that would hang in the air, and makes meshes glint.
 * A glint alternates with a pause in fixed steps: the particle system's playing state tells which
 * of the two is running, and m_glintTime tells that a glint has just ended.
 */
#include "view/effects/decorations.h"

#include "engine/render/gradient.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

constexpr float DECAL_HEIGHT_LIMIT = 0.1f;
constexpr std::string_view REFLECTION_POSITION = "_ReflectionPosition";
constexpr float NO_REFLECTION = -1;

} // namespace

void CircularMovement::OnUpdate() {
    // Wrapped to keep the angle small: 359.5 and a step of 1 give 0.5.
    m_angle = std::fmod(m_angle + Speed, 360.0f);
    Owner().SetPosition(m_center + AngleAxis(-m_angle, Axis::FORWARD) * Vector3(Radius, 0, 0));
}

Routine ConditionalDecal::Decide() {
    // Whoever made the effect may still have to place it.
    co_await Wait::EndOfFrame();
    DecalsRoot->SetActive(Owner().Position().y < DECAL_HEIGHT_LIMIT);
}

void Glare::OnStart() {
    m_sparkle = Owner().Get<ParticleSystem>();
    m_sparkle->Stop();
    m_sparkle->Clear();
    StartPause();
}

void Glare::OnFixedUpdate() {
    if (m_sparkle->IsPlaying()) {
        m_glintTime += FrameTime::FIXED_STEP;
        Target->Properties.SetFloat(REFLECTION_POSITION, Gradient(Fade, m_glintTime / m_sparkle->Duration()));
        return;
    }
    // Time left over from a glint that has finished; StartPause clears it, so each pause is drawn
    // once.
    if (m_glintTime > 0) {
        StartPause();
    }
    if (m_pauseLeft < 0) {
        StartGlint();
    } else {
        m_pauseLeft -= FrameTime::FIXED_STEP;
    }
}

void Glare::StartPause() {
    m_glintTime = 0;
    // With the defaults the pause lies between 0 and 2 seconds.
    m_pauseLeft = Interval + World::Current().GetRandom().Range(-IntervalRandom, IntervalRandom);
    Target->Properties.SetFloat(REFLECTION_POSITION, NO_REFLECTION);
}

void Glare::StartGlint() {
    const std::vector<MeshVertex>& vertices = Target->Geometry->Vertices;
    // The mesh must have at least one vertex.
    const int index = World::Current().GetRandom().Range(0, static_cast<int>(vertices.size()) - 1);
    Owner().SetPosition(Target->Owner().ToWorld(vertices.at(index).Position));
    m_sparkle->Play();
}

Glare& AddGlare(MeshRenderer& target, std::string_view effect) {
    SceneObject& glint = target.Owner().AddChild("Glare");
    AddEffect(glint, effect).PlayOnWake = false;
    auto& glare = glint.Add<Glare>();
    glare.Target = target;
    return glare;
}

} // namespace tussel
