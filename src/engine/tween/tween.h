#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

#include <functional>
#include <span>

namespace tussel {

/// A change spread over game time: `Tweens::Scale(card, 1.2f, 0.3f).Eased(Ease::CubicOut).Delayed(0.1f);`
///
/// It reads its start value when its delay ends, runs beside any others on the same object, goes on while that object
/// is inactive, and dies with it. To cancel one singly, keep a WeakHandle<Tween>.
class Tween : public Trackable {
public:
    /// Applies the eased progress, 0 to 1.
    using Step = std::function<void(float progress)>;
    /// Reads the start value and returns the step.
    using Begin = std::function<Step()>;

    Tween(SceneObject& owner, float seconds, Begin begin);

    Tween& Eased(Ease ease);
    Tween& Delayed(float seconds);
    /// After each step.
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    /// Leaves the value where it is, and skips the completion.
    void Cancel() { m_ended = true; }
    bool IsRunning() const;

private:
    friend class TweenSequence;
    friend class TweenRunner;

    void Advance(float seconds);

    WeakHandle<SceneObject> m_owner;
    /// The owner of the sequence that this is a step of; else its own.
    WeakHandle<SceneObject> m_sequenceOwner;
    Begin m_begin;
    Step m_step;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
    Ease m_ease = Ease::Linear;
    float m_duration;
    float m_delay = 0;
    float m_elapsed = 0;
    bool m_ended = false;
};

/// Lines tweens up one after another: `TweenSequence(card).Then(Tweens::Scale(...)).Pause(1).Call(close);`
/// The steps run on after this builder is gone.
class TweenSequence {
public:
    explicit TweenSequence(SceneObject& owner) : m_owner(owner) {}

    TweenSequence& Then(Tween& tween);
    TweenSequence& Pause(float seconds);
    TweenSequence& Call(std::function<void()> callback);

private:
    SceneObject& m_owner;
    float m_length = 0;
};

/// One size that a bouncing object passes through, and how long it takes to get there.
struct ScaleAnimationPart {
    float Scale = 1;
    float Time = 0;
};

namespace Tweens {

Tween& Start(SceneObject& owner, float seconds, Tween::Begin begin);

/// Any property that blends, such as a colour or an alpha: from what `get` gives at the start to `target`.
template <class T, class Get, class Set> Tween& To(SceneObject& owner, Get get, Set set, T target, float seconds) {
    return Start(owner, seconds, [=]() -> Tween::Step {
        return [=, from = static_cast<T>(get())](float t) { set(LerpUnclamped(from, target, t)); };
    });
}

Tween& Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween& Scale(SceneObject& object, Vector3 target, float seconds);
Tween& Scale(SceneObject& object, float target, float seconds);
/// To a point in the world.
Tween& Move(SceneObject& object, Vector3 target, float seconds);
Tween& MoveLocal(SceneObject& object, Vector3 target, float seconds);
Tween& MoveLocalY(SceneObject& object, float target, float seconds);
/// To local Euler angles, each the short way round.
Tween& RotateTo(SceneObject& object, Vector3 degrees, float seconds);
/// The same for one of the three angles (0 is x), leaving the others alone.
Tween& RotateAxisTo(SceneObject& object, int axis, float degrees, float seconds);
/// By any angle, also of several turns, about one of the object's own axes.
Tween& RotateBy(SceneObject& object, Vector3 axis, float degrees, float seconds);
Tween& CallAfter(SceneObject& owner, float seconds, std::function<void()> callback);
/// Scales through the parts one after another, each eased alike.
void ScaleThrough(SceneObject& object, std::span<const ScaleAnimationPart> parts, Ease ease);
/// Drops what the object was tweening and grows it from nothing through the parts: how a window opens.
void PopIn(SceneObject& object, std::span<const ScaleAnimationPart> parts);

/// Cancels the object's tweens and sequences.
void Cancel(const SceneObject& owner);

} // namespace Tweens
} // namespace tussel
