#pragma once

#include "engine/input/device_input.h"
#include "engine/ui/controls/pointer_handler.h"

namespace tussel {

/// The control that a press at this pixel would go to, if any.
PointerHandler* ControlAt(Vector2 screenPoint);

/// Turns each frame's touches into presses, clicks and drags of controls. A world has one from its first canvas on.
class PointerRouter {
public:
    PointerRouter();

private:
    struct Finger {
        PointerEvent Event;
        WeakHandle<SceneObject> Touched;
        /// Everything that the press hit, front first.
        std::vector<WeakHandle<SceneObject>> Under;
        WeakHandle<PointerHandler> Pressed;
        WeakHandle<PointerHandler> Dragged;
    };

    void Route();
    void Route(const Touch& touch);
    static void Press(Finger& finger);
    static void Move(Finger& finger);
    static bool IsStillOnWhatItPressed(const Finger& finger);
    static void Release(const Finger& finger, bool mayClick);

    std::vector<Finger> m_fingers;
    Subscription m_frames;
};

} // namespace tussel
