/*
 * Makes tweens and moves them on once a frame. The functions in Tweens that make one come down to
 * Start, which hands it to the world's single TweenRunner, and the runner advances its list in the
 * Tweens phase. Once a tween's delay has passed, its Begin reads the start value and returns the
 * Step that is then called with eased progress. A sequence keeps no list of its own: it only
 * lengthens the delays of its steps, which count their time side by side.
 */
#include "engine/tween/tween.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {

/// Owns a world's tweens and advances them, in the order made.
class TweenRunner {
public:
    // The list holds pointers, so the reference stays good while the list grows, until Advance
    // erases the ended tween.
    Tween& Add(std::unique_ptr<Tween> tween) { return *m_tweens.emplace_back(std::move(tween)); }

    // Matches either owner, so cancelling a sequence's owner also reaches steps that change other
    // objects. The visitor must not add tweens, since that could move the list under the loop.
    template <class Visit> void ForEachOf(const SceneObject& owner, Visit visit) {
        for (const auto& tween : m_tweens) {
            if (tween->m_owner.Get() == &owner || tween->m_sequenceOwner.Get() == &owner) {
                visit(*tween);
            }
        }
    }

private:
    void Advance() {
        // By index, and only as far as the list went: a callback may start further tweens.
        for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
            if (Tween& tween = *m_tweens[i]; tween.IsRunning()) {
                Log::Guarded("a tween", [&] { tween.Advance(Time::Delta()); });
            }
        }
        // Erased only after the loop, so that the indexes hold and no tween is destroyed while its
        // own callback runs.
        std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }

    std::vector<std::unique_ptr<Tween>> m_tweens;
    Subscription m_frames = World::Current().During(FramePhase::Tweens).Add([this] { Advance(); });
};

Tween::Tween(SceneObject& owner, float seconds, Begin begin)
    : m_owner(owner), m_sequenceOwner(owner), m_begin(std::move(begin)), m_duration(std::max(seconds, 0.0f)) {}

Tween& Tween::Eased(Ease ease) {
    m_ease = ease;
    return *this;
}

// Adds to the delay already set, because Then uses this to shift a tween on top of its own delay.
Tween& Tween::Delayed(float seconds) {
    m_delay += seconds;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    m_onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    return !m_ended && m_owner && m_sequenceOwner;
}

void Tween::Advance(float seconds) {
    // Sixty frames of 1/60 s may add up to a hair under a second.
    constexpr float ROUNDING = 1e-5f;
    m_elapsed += seconds;
    const float running = m_elapsed - m_delay + ROUNDING;
    if (running < 0) {
        return;
    }
    // A tween of zero length ends on its first step and passes 1 below, so nothing is divided by
    // its duration.
    const bool last = running >= m_duration;
    // Set before the callbacks, so that one that throws cannot cause the last step to be repeated.
    m_ended = last;
    if (m_begin) {
        m_step = std::exchange(m_begin, nullptr)();
    }
    if (m_step) {
        m_step(tussel::Eased(m_ease, last ? 1 : (m_elapsed - m_delay) / m_duration));
    }
    if (m_onUpdate) {
        m_onUpdate();
    }
    if (last && m_onComplete) {
        m_onComplete();
    }
}

// The length is when the next step begins. A step of 0.2 s, a pause of 0.5 s and a step of 0.3 s
// with its own delay of 0.1 s get delays of 0 and 0.8 s, and the length becomes 1.1 s. A step's
// own delay must be set before it is passed in, as the length is not worked out again.
TweenSequence& TweenSequence::Then(Tween& tween) {
    tween.m_sequenceOwner = m_owner;
    tween.Delayed(m_length);
    m_length = tween.m_delay + tween.m_duration;
    return *this;
}

TweenSequence& TweenSequence::Pause(float seconds) {
    m_length += seconds;
    return *this;
}

TweenSequence& TweenSequence::Call(std::function<void()> callback) {
    return Then(Tweens::CallAfter(m_owner, 0, std::move(callback)));
}

namespace Tweens {
namespace {

Tween& VectorTo(SceneObject& object, Vector3 (SceneObject::*get)() const, void (SceneObject::*set)(Vector3),
                Vector3 target, float seconds) {
    return To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vector3 value) { (object.*set)(value); },
        target, seconds);
}

Tween& MoveAlongLocalAxis(SceneObject& object, int axis, float target, float seconds) {
    // Reads the position afresh at each step and changes one axis, so tweens of other axes can run
    // beside it.
    const auto set = [&object, axis](float value) {
        Vector3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return To(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, target, seconds);
}

/// `mask` is 1 for each angle that turns and 0 for each that stays.
Tween& RotateMasked(SceneObject& object, Vector3 target, Vector3 mask, float seconds) {
    // From x = 350 to 10 the turn is +20, so halfway x is 360. Each step writes all three angles,
    // so two rotation tweens on one object overwrite each other.
    return Start(object, seconds, [&object, target, mask]() -> Tween::Step {
        const Vector3 from = ToEuler(object.LocalRotation());
        const Vector3 turn(DeltaAngle(from.x, target.x), DeltaAngle(from.y, target.y), DeltaAngle(from.z, target.z));
        return [&object, from, turn = turn * mask](float t) { object.SetLocalRotation(FromEuler(from + turn * t)); };
    });
}

} // namespace

Tween& Start(SceneObject& owner, float seconds, Tween::Begin begin) {
    return WorldLocal<TweenRunner>().Add(std::make_unique<Tween>(owner, seconds, std::move(begin)));
}

Tween& Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return To(
        owner, [from] { return from; }, std::move(apply), to, seconds);
}

Tween& Scale(SceneObject& object, Vector3 target, float seconds) {
    return VectorTo(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, target, seconds);
}

Tween& Scale(SceneObject& object, float target, float seconds) {
    return Scale(object, Vector3(target), seconds);
}

Tween& Move(SceneObject& object, Vector3 target, float seconds) {
    return VectorTo(object, &SceneObject::Position, &SceneObject::SetPosition, target, seconds);
}

Tween& MoveLocal(SceneObject& object, Vector3 target, float seconds) {
    return VectorTo(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, target, seconds);
}

Tween& MoveLocalY(SceneObject& object, float target, float seconds) {
    return MoveAlongLocalAxis(object, 1, target, seconds);
}

Tween& RotateTo(SceneObject& object, Vector3 degrees, float seconds) {
    return RotateMasked(object, degrees, Vector3(1), seconds);
}

Tween& RotateAxisTo(SceneObject& object, int axis, float degrees, float seconds) {
    Vector3 mask;
    mask[axis] = 1;
    return RotateMasked(object, Vector3(degrees), mask, seconds);
}

Tween& RotateBy(SceneObject& object, Vector3 axis, float degrees, float seconds) {
    return Start(object, seconds, [&object, axis, degrees]() -> Tween::Step {
        // Blends the angle and not the two end rotations, so 720 degrees makes two full turns.
        return [&object, axis, degrees, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(from * AngleAxis(degrees * t, axis));
        };
    });
}

Tween& CallAfter(SceneObject& owner, float seconds, std::function<void()> callback) {
    // With no Begin there is no step, only the completion. Even at 0 seconds the callback waits
    // for the runner's pass.
    return Start(owner, seconds, nullptr).OnComplete(std::move(callback));
}

// The tweens are all made now, in order. In a frame where one ends and the next begins, the
// earlier writes its end value first, and the next starts from that.
void ScaleThrough(SceneObject& object, std::span<const ScaleAnimationPart> parts, Ease ease) {
    TweenSequence sequence(object);
    for (const ScaleAnimationPart& part : parts) {
        sequence.Then(Scale(object, part.Scale, part.Time).Eased(ease));
    }
}

void PopIn(SceneObject& object, std::span<const ScaleAnimationPart> parts) {
    // Must come before the new tweens are made, or it would cancel them too.
    Cancel(object);
    object.SetLocalScale(0);
    ScaleThrough(object, parts, Ease::CubicOut);
}

// Only marks the tweens as ended, so a tween's callback may call this while the runner is going
// through its list.
void Cancel(const SceneObject& owner) {
    WorldLocal<TweenRunner>().ForEachOf(owner, [](Tween& tween) { tween.Cancel(); });
}

} // namespace Tweens
} // namespace tussel
