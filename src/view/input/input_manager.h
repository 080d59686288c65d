#pragma once

#include "engine/scene/singleton.h"

#include <array>

namespace tussel {

struct Touch;

/// Turns the device's touches, or its mouse, into four slots that each keep one finger from frame to frame.
class InputManager final : public Singleton<InputManager> {
public:
    struct Pointer {
        bool Touching = false;
        bool Down = false;
        bool Up = false;
        bool Dragging = false;
        /// The second mouse button.
        bool SecondaryDown = false;
        bool SecondaryUp = false;
        bool SecondaryDragging = false;
        bool DoubleClick = false;
        /// For a consumer to claim the touch; cleared when it ends.
        bool TouchUsed = false;
        /// The finger's id; -1 in a free slot.
        int PointerId = 0;
        /// Pixels from the bottom left.
        Vector2 Position;
    };

    static constexpr int POINTER_COUNT = 4;
    static constexpr int NO_POINTER = -1;

    /// While false, the slots keep their last values.
    bool ReadsInput = true;

    int TouchCount() const { return m_touchCount; }
    /// While anything holds a grab, both give a pointer that does nothing.
    Pointer& GetPointer(int index = 0);
    /// Null when no slot has that finger.
    Pointer* FindPointer(int pointerId);

    void GrabPointer(const Component& holder) { m_pointerGrabList.push_back(&holder); }
    void ReleasePointer(const Component& holder);

private:
    struct Click {
        float Time;
        Vector2 Position;
    };

    void OnWake() override;
    void OnUpdate() override;
    /// After the match runner, before the controls.
    int UpdateOrder() const override { return -500; }

    void ReadTouches();
    void ReadMouse();
    const Touch* FindTouch(int slot) const;
    void PointerInput(Pointer& slot, const Pointer& state);
    void HandleDoubleClick(Pointer& pointer);

    std::array<Pointer, POINTER_COUNT> m_pointers;
    int m_touchCount = 0;
    std::vector<const Component*> m_pointerGrabList;
    Pointer m_idlePointer;
    std::optional<Click> m_firstClick;
};

} // namespace tussel
