/*
 * Runs two scale animations as routines that start a tween and then wait for its length.
 * BouncyAnimation plays a list of poses and, when looping, ends each cycle by starting the next;
 * its update stops the cycle during a button press and restarts it afterwards. JumpingAnimation
 * repeats one endless hop that also moves the object vertically. Both undo their changes when
 * disabled, so tweens must be cancelled before scale or position is put back.
 */
#include "menus/widgets/bounces.h"

#include "engine/tween/tween.h"
#include "menus/widgets/buttons.h"

#include <array>

namespace tussel {
namespace {

Wait ScaleAndWait(SceneObject& object, Vector3 scale, float seconds) {
    Tweens::Scale(object, scale, seconds);
    return Wait::Seconds(seconds);
}

} // namespace

void BouncyAnimation::Play() {
    if (!m_cycle.IsRunning()) {
        StartBouncyAnimation(true);
    }
}

void BouncyAnimation::StartBouncyAnimation(bool loop) {
    m_cycle = StartRoutine(Cycle(loop, StartWithHalfLengthDelay));
}

void BouncyAnimation::Cancel() {
    StopAllRoutines();
    // The routines are stopped first so that none adds a tween, and the tweens are cancelled
    // before the scale is reset, or they would overwrite it.
    for (const WeakHandle<Tween>& tween : std::exchange(m_tweens, {})) {
        if (tween) {
            tween->Cancel();
        }
    }
    Owner().SetLocalScale(OriginalScale);
    // Without this, OnUpdate would see a stopped cycle that should be playing and start it again.
    m_animationShouldBePlaying = false;
}

void BouncyAnimation::OnEnable() {
    Owner().SetLocalScale(OriginalScale);
    if (PlayAtOnEnable) {
        StartBouncyAnimation(true);
    }
}

void BouncyAnimation::OnStart() {
    m_button = Owner().Find<BasicButton>();
}

void BouncyAnimation::OnUpdate() {
    if (!m_button) {
        return;
    }
    if (m_button->IsBeingPressed()) {
        m_cycle.Stop();
    } else if (!m_cycle.IsRunning() && m_animationShouldBePlaying) {
        // After a press the loop resumes with the half-length delay, whatever
        // StartWithHalfLengthDelay says.
        m_cycle = StartRoutine(Cycle(true, true));
    }
}

Routine BouncyAnimation::Cycle(bool loop, bool delayed) {
    if (delayed) {
        // With the defaults this is (0.6 + 1.2) / 2 = 0.9 s, half of one full loop.
        co_await Wait::Seconds((AnimationLength + PauseDuration) / 2);
    }
    m_animationShouldBePlaying = loop;
    const std::array poses{LandingScaleMultiplier, JumpScaleMultiplier, Vector3(1), LandingScaleMultiplier, Vector3(1)};
    // The five poses share the length evenly: 0.6 / 5 = 0.12 s each.
    const float seconds = AnimationLength / static_cast<float>(poses.size());
    for (const Vector3& pose : poses) {
        std::erase(m_tweens, WeakHandle<Tween>());
        m_tweens.emplace_back(Tweens::Scale(Owner(), OriginalScale * pose, seconds));
        co_await Wait::Seconds(seconds);
    }
    co_await Wait::Seconds(PauseDuration);
    if (loop) {
        m_cycle = StartRoutine(Cycle(true, false));
    }
}

void JumpingAnimation::OnEnable() {
    // The height at enabling counts as the ground for every hop and is what OnDisable restores.
    m_originalY = Owner().LocalPosition().y;
    StartRoutine(Hop());
}

// Hidden in mid-air, it would take that height for the ground the next time.
void JumpingAnimation::OnDisable() {
    StopAllRoutines();
    if (m_move) {
        m_move->Cancel();
    }
    const Vector3 position = Owner().LocalPosition();
    Owner().SetLocalPosition({position.x, m_originalY, position.z});
}

// With the defaults one round lasts 0.1 + 0.25 + 0.25 + 0.1 + 0.1 + 0.3 = 1.1 s. The moves started
// by MoveTo run alongside the two flight waits, each lasting half of JumpingDuration.
Routine JumpingAnimation::Hop() {
    const float squash = FatteningDuration / 2;
    const float flight = JumpingDuration / 2;
    while (true) {
        co_await ScaleAndWait(Owner(), OriginalScale * LandingScaleMultiplier, squash);
        MoveTo(m_originalY + (Reverse ? -Distance : Distance), true);
        co_await ScaleAndWait(Owner(), OriginalScale * JumpScaleMultiplier, flight);
        MoveTo(m_originalY, false);
        co_await ScaleAndWait(Owner(), OriginalScale, flight);
        co_await ScaleAndWait(Owner(), OriginalScale * LandingScaleMultiplier, squash);
        co_await ScaleAndWait(Owner(), OriginalScale, squash);
        co_await Wait::Seconds(PauseDuration);
    }
}

void JumpingAnimation::MoveTo(float y, bool rising) {
    // Slowing towards the peak and speeding up towards the ground makes the hop look like a throw
    // under gravity. The handle is kept so that OnDisable can cancel a move halfway.
    m_move = Tweens::MoveLocalY(Owner(), y, JumpingDuration / 2).Eased(rising ? Ease::CubicOut : Ease::CubicIn);
}

} // namespace tussel
