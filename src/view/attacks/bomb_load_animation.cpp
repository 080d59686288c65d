/*
 * Makes an object throb and change tint phase by phase. Enabling it queues the whole animation at
 * once; disabling it cancels what is left and restores the scale and default tint.
 */
#include "view/attacks/bomb_load_animation.h"

#include "engine/tween/tween.h"

namespace tussel {
namespace {

constexpr float SWOLLEN = 1.1f;
constexpr float SHRUNKEN = 0.9f;
constexpr float HALF_THROB_TIME = 0.05f;

} // namespace

void BombLoadAnimation::OnEnable() {
    m_originalScale = Owner().LocalScale();
    SetupBounce();
}

void BombLoadAnimation::OnDisable() {
    // Cancelled first, so that no running tween overwrites the restored scale.
    Tweens::Cancel(Owner());
    Owner().SetLocalScale(m_originalScale);
    SetColor(DEFAULT_COLOR);
}

void BombLoadAnimation::SetupBounce() {
    TweenSequence sequence(Owner());
    SetColor(Phases.at(0).Tint);
    // Each pass queues one beat and advances by it, so a Beat must be above zero for the loop to
    // end.
    for (float time = 0; time < Duration;) {
        sequence.Then(Tweens::Scale(Owner(), m_originalScale * SWOLLEN, HALF_THROB_TIME));
        sequence.Then(Tweens::Scale(Owner(), m_originalScale * SHRUNKEN, HALF_THROB_TIME));

        const Phase& phase = PhaseAt(time);
        const Phase& next = PhaseAt(time + phase.Beat);
        // PhaseAt returns references into Phases, so differing addresses mean a change of phase.
        if (&next != &phase) {
            sequence.Call([this, tint = next.Tint] { SetColor(tint); });
        }
        // The throb takes 0.1 of the beat: a Beat of 0.5 leaves a pause of 0.4.
        sequence.Pause(next.Beat - 2 * HALF_THROB_TIME);
        time += next.Beat;
    }
    sequence.Call([this] { SetColor(DEFAULT_COLOR); });
}

void BombLoadAnimation::SetColor(Color color) {
    if (Target) {
        Target->Properties.SetColor("_TintColor", color);
    }
}

const BombLoadAnimation::Phase& BombLoadAnimation::PhaseAt(float time) const {
    const float phaseLength = Duration / static_cast<float>(Phases.size());
    // With a Duration of 3 and three phases, time 3 gives index 3, which is held to 2.
    return Phases[std::min(static_cast<std::size_t>(time / phaseLength), Phases.size() - 1)];
}

} // namespace tussel
