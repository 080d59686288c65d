#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

class BasicButton;
class Tween;

/// A squash-and-stretch bounce that draws the eye. It holds still while a button on the same object is pressed.
class BouncyAnimation final : public Component {
public:
    bool PlayAtOnEnable = true;
    /// Waits half a loop first, so that neighbours can take turns.
    bool StartWithHalfLengthDelay = false;
    float AnimationLength = 0.6f;
    float PauseDuration = 1.2f;
    Vector3 JumpScaleMultiplier{0.96f, 1.08f, 1};
    Vector3 LandingScaleMultiplier{1.06f, 0.94f, 1};
    Vector3 OriginalScale{1};

    /// Starts looping, unless a bounce is running.
    void Play();
    /// Even while another bounce is running.
    void PlayOneLoop() { StartBouncyAnimation(false); }
    void StartBouncyAnimation(bool loop);
    void Cancel();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Cancel(); }

    Routine Cycle(bool loop, bool delayed);

    WeakHandle<BasicButton> m_button;
    bool m_animationShouldBePlaying = false;
    RoutineHandle m_cycle;
    std::vector<WeakHandle<Tween>> m_tweens;
};

/// Hops on the spot for as long as it is enabled.
class JumpingAnimation final : public Component {
public:
    float FatteningDuration = 0.2f;
    float JumpingDuration = 0.5f;
    float PauseDuration = 0.3f;
    float Distance = 24;
    Vector3 JumpScaleMultiplier{0.92f, 1.1f, 1};
    Vector3 LandingScaleMultiplier{1.12f, 0.88f, 1};
    /// Hops downward.
    bool Reverse = false;
    Vector3 OriginalScale{1};

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Hop();
    void MoveTo(float y, bool rising);

    float m_originalY = 0;
    WeakHandle<Tween> m_move;
};

} // namespace tussel
