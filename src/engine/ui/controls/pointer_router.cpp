/*
 * Follows each finger from press to release and tells the controls about it through their hooks.
 * In every frame the touches, or the mouse as a finger of its own, go through Route, which looks
 * the finger up in m_fingers and calls Press, Move or Release. Press records what was hit, Move
 * may hand the finger from the pressed control to a dragged one, and Release decides on the click.
 * The handles are weak, so a control may be destroyed while a finger is still on it.
 */
#include "engine/ui/controls/pointer_router.h"

#include "base/log.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"

namespace tussel {
namespace {

constexpr int MOUSE_FINGER = -1;
/// As a fraction of the screen's height.
constexpr float DRAG_THRESHOLD = 0.015f;

// Climbs from the object to the root, and on each object asks the components in their order.
// Disabled handlers and those being destroyed are passed over, so a touch on them reaches the next
// one above.
template <class Predicate> PointerHandler* NearestHandler(const SceneObject* object, Predicate accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled() && !handler->IsBeingDestroyed() && accepts(*handler)) {
                return handler;
            }
        }
    }
    return nullptr;
}

SceneObject* ObjectAt(Vector2 point) {
    const std::vector<Graphic*> hits = HitTest(point);
    return hits.empty() ? nullptr : &hits.front()->Owner();
}

PointerHandler* PressTarget(const SceneObject* object) {
    return NearestHandler(object, std::mem_fn(&PointerHandler::TakesPresses));
}

bool HasTravelled(const PointerEvent& event) {
    // On a screen 1000 pixels high, a finger has travelled once it is more than 15 pixels from its
    // press.
    return Length(event.Position - event.PressPosition) > DRAG_THRESHOLD * Screen::Size().y;
}

// Does nothing for null, so callers can pass on an expired handle or a search that found nothing.
void Tell(PointerHandler* handler, void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (handler) {
        Log::Guarded(handler->Owner().Name, [&] { (handler->*hook)(event); });
    }
}

} // namespace

PointerHandler* ControlAt(Vector2 screenPoint) {
    return PressTarget(ObjectAt(screenPoint));
}

PointerRouter::PointerRouter() : m_frames(World::Current().During(FramePhase::Interface).Add([this] { Route(); })) {}

void PointerRouter::Route() {
    const DeviceInput& input = DeviceInput::Current();
    for (const Touch& touch : input.Touches()) {
        Route(touch);
    }
    if (!input.HasTouchScreen()) {
        const PointerState mouse = input.Pointer();
        if (mouse.Down || mouse.Held) {
            Route({MOUSE_FINGER, mouse.Position, mouse.Down ? TouchPhase::Began : TouchPhase::Moved});
        }
        // When Up comes together with Held, the button is down again: the Began above has already
        // ended the old press, and an Ended here would end the new one.
        if (mouse.Up && !mouse.Held) {
            Route({MOUSE_FINGER, mouse.Position, TouchPhase::Ended});
        }
    }
}

void PointerRouter::Route(const Touch& touch) {
    const auto known =
        std::ranges::find(m_fingers, touch.FingerId, [](const Finger& finger) { return finger.Event.FingerId; });
    if (known != m_fingers.end()) {
        if (touch.Phase != TouchPhase::Began) {
            known->Event.Position = touch.Position;
            Move(*known);
        }
        // A Began for a known finger releases the old press without a click before the new one
        // starts. An ending phase other than Ended does not click either.
        if (touch.Phase == TouchPhase::Began || touch.IsEnding()) {
            Release(*known, touch.Phase == TouchPhase::Ended);
            m_fingers.erase(known);
        }
    }
    if (touch.Phase == TouchPhase::Began) {
        Press(m_fingers.emplace_back(Finger{{touch.FingerId, touch.Position, touch.Position}}));
    }
}

void PointerRouter::Press(Finger& finger) {
    for (Graphic* hit : HitTest(finger.Event.Position)) {
        finger.Under.emplace_back(hit->Owner());
    }
    finger.Touched = finger.Under.empty() ? nullptr : finger.Under.front();
    finger.Pressed = PressTarget(finger.Touched.Get());
    Tell(NearestHandler(finger.Touched.Get(), std::mem_fn(&PointerHandler::TakesDrags)), &PointerHandler::OnGrab,
         finger.Event);
    Tell(finger.Pressed.Get(), &PointerHandler::OnPointerDown, finger.Event);
}

void PointerRouter::Move(Finger& finger) {
    const Vector2 travel = finger.Event.Position - finger.Event.PressPosition;
    // While no handler accepts, each later move asks again with the travel so far. A finger that
    // starts sideways can still become a vertical scroll.
    if (!finger.Dragged && HasTravelled(finger.Event)) {
        finger.Dragged = NearestHandler(finger.Touched.Get(), [travel](const PointerHandler& handler) {
            return handler.TakesDrags() && handler.AcceptsDrag(travel);
        });
        // A handler that takes both, such as a slider, stays pressed while it is dragged.
        if (finger.Dragged && finger.Dragged != finger.Pressed) {
            Tell(std::exchange(finger.Pressed, nullptr).Get(), &PointerHandler::OnPointerUp, finger.Event);
        }
        Tell(finger.Dragged.Get(), &PointerHandler::OnDragBegin, finger.Event);
    }
    // Checked anew, as OnDragBegin may have destroyed or disabled the handler.
    if (finger.Dragged && finger.Dragged->IsActiveAndEnabled()) {
        Tell(finger.Dragged.Get(), &PointerHandler::OnDrag, finger.Event);
    }
}

bool PointerRouter::IsStillOnWhatItPressed(const Finger& finger) {
    const SceneObject* front = ObjectAt(finger.Event.Position);
    const PointerHandler* target = PressTarget(front);
    if (!finger.Pressed) {
        return false;
    }
    if (target == finger.Pressed.Get()) {
        return true;
    }
    // A pressed button shrinks, and may leave a still finger near its edge over what lay behind it: that is still a
    // tap of the button, unless another control or something new came over the spot meanwhile.
    if (target || finger.Dragged || HasTravelled(finger.Event) || !finger.Pressed->IsActiveAndEnabled()) {
        return false;
    }
    if (!front) {
        return true;
    }
    // Still under the finger but refusing presses now, the control is not tapped.
    const bool onTheControl = front->IsWithin(finger.Pressed->Owner());
    return !onTheControl &&
           std::ranges::any_of(finger.Under, [front](const auto& under) { return under.Get() == front; });
}

void PointerRouter::Release(const Finger& finger, bool mayClick) {
    // Decided before OnPointerUp, which may move or destroy what lies under the finger.
    const bool isOver = IsStillOnWhatItPressed(finger);
    Tell(finger.Pressed.Get(), &PointerHandler::OnPointerUp, finger.Event);
    if (mayClick && isOver) {
        Tell(finger.Pressed.Get(), &PointerHandler::OnPointerClick, finger.Event);
    }
    Tell(finger.Dragged.Get(), &PointerHandler::OnDragEnd, finger.Event);
}

} // namespace tussel
