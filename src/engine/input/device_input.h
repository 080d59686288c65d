#pragma once

#include "base/subscription.h"
#include "engine/scene/math.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tussel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    /// The same from the first frame to the last.
    int FingerId = 0;
    /// Pixels from the bottom left.
    Vector2 Position;
    TouchPhase Phase = TouchPhase::Began;

    bool IsEnding() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// A button in one frame. A quick click is both down and up.
struct ButtonState {
    bool Down = false;
    bool Held = false;
    bool Up = false;
};

/// The main finger or the mouse, for code that does not care which.
struct PointerState : ButtonState {
    Vector2 Position;
};

enum class MouseButton { Left, Right };
enum class Key { Back, Backspace, Enter };

/// Touches, mouse and keys. The host (or a test) feeds in events as they come; the game reads a picture of them that
/// stands still for the whole frame. A touch has one phase a frame, so even the shortest is seen to begin and to end.
class DeviceInput {
public:
    DeviceInput();
    static DeviceInput& Current();

    /// In the order they began.
    std::span<const Touch> Touches() const { return m_touches; }
    /// False only under a host that reports a mouse and no touches.
    bool HasTouchScreen() const { return m_hasTouchScreen; }
    ButtonState Mouse(MouseButton button) const { return m_frame.MouseButtons[static_cast<int>(button)]; }
    Vector2 MousePosition() const { return m_frame.MousePosition; }
    PointerState Pointer() const { return m_pointer; }
    bool WasPressed(Key key) const;
    /// The same, and whoever asks later in this frame is told that it was not.
    bool TakePress(Key key) { return std::erase(m_frame.Keys, key) > 0; }
    /// What was typed since the last frame, as UTF-8.
    const std::string& TypedText() const { return m_frame.TypedText; }

    /// Puts the finger down, or moves it if it is down.
    void PlaceFinger(int fingerId, Vector2 position);
    void LiftFinger(int fingerId);
    /// For when the game loses the screen: every touch ends as cancelled.
    void CancelFingers();
    void MoveMouse(Vector2 position) { m_next.MousePosition = position; }
    void SetMouseButton(MouseButton button, bool down);
    void PressKey(Key key) { m_next.Keys.push_back(key); }
    void Type(std::string_view text) { m_next.TypedText += text; }
    void SetHasTouchScreen(bool has) { m_hasTouchScreen = has; }

private:
    struct Picture {
        std::array<ButtonState, 2> MouseButtons;
        Vector2 MousePosition;
        std::vector<Key> Keys;
        std::string TypedText;
    };

    void BeginFrame();
    void AdvanceTouches();
    bool Apply(const Touch& event);
    void FollowPointer();

    std::vector<Touch> m_touches;
    /// Events still to be shown; Moved stands for "is down at".
    std::vector<Touch> m_events;
    Picture m_frame;
    Picture m_next;
    PointerState m_pointer;
    int m_pointerFinger = 0;
    bool m_hasTouchScreen = true;
    Subscription m_frames;
};

} // namespace tussel
