#pragma once

#include "base/subscription.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

class Tween;

/// Counts a reward up from +0 while its icon pulses, each time it is enabled.
class CountAnimation final : public Component {
public:
    enum class AnimationType { ConstantAnimationLength, ConstantCountIncreasePerSecond };

    WeakHandle<Image> Icon;
    WeakHandle<Label> Count;
    /// In em.
    float MonospaceSize = 0.6f;
    float AnimationDelay = 0;
    /// Of one pulse, in which the icon swings this far above and below its normal scale.
    float ImageAnimationLength = 0.3f;
    float ImageScaleFactor = 0.1f;
    AnimationType Type = AnimationType::ConstantAnimationLength;
    float ConstantAnimationLength = 1;
    float CountIncreasePerSecond = 100;
    /// Set it to count to DebugAmount now.
    bool RunDebugAnimation = false;
    std::int64_t DebugAmount = 0;

    void Setup(std::int64_t amount) { m_amount = amount; }

private:
    void OnEnable() override { Restart(); }
    void OnUpdate() override;

    void Restart();
    Routine CountUp();
    Routine Pulse();
    void StopPulse();

    std::int64_t m_amount = 0;
    RoutineHandle m_imageAnimationRoutine;
    WeakHandle<Tween> m_pulseTween;
    WeakHandle<Tween> m_countTween;
};

/// Mirrors the slider above it in the label on its own object.
class SliderValue final : public Component {
public:
    void OnSliderValueChange(float value) const;

private:
    void OnStart() override;

    Subscription m_changes;
};

} // namespace tussel
