/*
 * Shows changing numbers in labels. CountAnimation restarts whenever it is enabled: after a delay,
 * CountUp starts a value tween that writes the label and a separate Pulse routine that swings the
 * icon until the tween completes. Setup only stores the amount, so it must come before enabling to
 * be shown. SliderValue instead follows a slider through a subscription it holds as a member.
 */
#include "menus/widgets/counters.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"
#include "menus/widgets/authored_divisor.h"
#include "menus/widgets/monospaced_text.h"

#include <array>

namespace tussel {

void CountAnimation::OnUpdate() {
    if (std::exchange(RunDebugAnimation, false)) {
        m_amount = DebugAmount;
        Restart();
    }
}

void CountAnimation::Restart() {
    // Everything from an earlier run is stopped first, or two counts would write to the same
    // label.
    StopPulse();
    StopAllRoutines();
    if (m_countTween) {
        m_countTween->Cancel();
    }
    // The label stays empty during the delay; with nothing to count it shows a plain 0 and neither
    // routine starts.
    Count->Text = m_amount > 0 ? "" : "0";
    if (m_amount > 0 && Type == AnimationType::ConstantCountIncreasePerSecond) {
        AuthoredDivisor(CountIncreasePerSecond, "CountAnimation.CountIncreasePerSecond");
    }
    if (m_amount > 0) {
        StartRoutine(CountUp());
    }
}

Routine CountAnimation::CountUp() {
    co_await Wait::Seconds(AnimationDelay);
    m_imageAnimationRoutine = StartRoutine(Pulse());
    const auto amount = static_cast<float>(m_amount);
    // In the constant speed mode, 250 at 100 per second takes 2.5 s.
    const float seconds =
        Type == AnimationType::ConstantAnimationLength ? ConstantAnimationLength : amount / CountIncreasePerSecond;
    // The callbacks are held by the tween, so they capture a weak handle rather than a raw
    // pointer.
    const WeakHandle<CountAnimation> self(this);
    const auto show = [self](float value) {
        self->Count->Text =
            MenuUtil::GetMonospacedText(fmt::format("+{}", static_cast<std::int64_t>(value)), self->MonospaceSize);
    };
    m_countTween = Tweens::Value(Owner(), 0, amount, seconds, show).OnComplete([self] { self->StopPulse(); });
}

Routine CountAnimation::Pulse() {
    const float quarter = ImageAnimationLength / 4;
    // With the defaults the icon goes to 1.1 in 0.075 s, to 0.9 in 0.15 s and back to 1 in 0.075
    // s. The middle step covers twice the distance, hence twice the time.
    const std::array<std::pair<float, float>, 3> steps{
        {{1 + ImageScaleFactor, quarter}, {1 - ImageScaleFactor, 2 * quarter}, {1, quarter}}};
    for (std::size_t i = 0; Icon; i = (i + 1) % steps.size()) {
        if (m_pulseTween) {
            m_pulseTween->Cancel();
        }
        m_pulseTween = Tweens::Scale(Icon->Owner(), steps[i].first, steps[i].second);
        co_await Wait::Seconds(steps[i].second);
    }
}

void CountAnimation::StopPulse() {
    // The routine stops before its tween is cancelled and the scale reset, so it cannot start
    // another step afterwards.
    m_imageAnimationRoutine.Stop();
    if (m_pulseTween) {
        m_pulseTween->Cancel();
    }
    if (Icon) {
        Icon->Owner().SetLocalScale(1);
    }
}

void SliderValue::OnSliderValueChange(float value) const {
    // Rounds down for negative values too: 2.9 gives 2 and -0.5 gives -1, where the cast alone
    // would give 0.
    Owner().Get<Label>().Text = std::to_string(static_cast<std::int64_t>(std::floor(value)));
}

void SliderValue::OnStart() {
    if (auto* slider = Owner().FindInParents<Slider>()) {
        Owner().Get<Label>().Text = fmt::format("{}", slider->Value());
        m_changes = slider->Changed.Add([this](float value) { OnSliderValueChange(value); });
    }
}

} // namespace tussel
