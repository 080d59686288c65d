#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_element.h"

/// Tweens of the user interface's own properties. Each belongs to its target's object.
namespace tussel::Tweens {

template <class Target, class Value> Tween& Field(Target& target, Value Target::*field, Value goal, float seconds) {
    const WeakHandle<Target> handle(target);
    return To(
        target.Owner(), [=] { return (*handle).*field; }, [=](Value value) { (*handle).*field = value; }, goal,
        seconds);
}

inline Tween& Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, &CanvasGroup::Alpha, alpha, seconds);
}

inline Tween& Tint(Graphic& graphic, Color tint, float seconds) {
    return Field(graphic, &Graphic::Tint, tint, seconds);
}

inline Tween& Fade(Graphic& graphic, float alpha, float seconds) {
    const WeakHandle<Graphic> handle(graphic);
    return To(
        graphic.Owner(), [=] { return handle->Tint.A; }, [=](float value) { handle->Tint.A = value; }, alpha, seconds);
}

} // namespace tussel::Tweens
