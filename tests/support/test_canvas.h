#pragma once

#include "engine/input/device_input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/images.h"
#include "support/test_world.h"

namespace tussel::test {

/// A canvas on a camera of its own.
inline Canvas& AddCanvas(SceneObject& scene, float depth = 0) {
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.Depth = depth;
    auto& canvas = scene.AddChild("Canvas").Add<Canvas>();
    canvas.ViewCamera = camera;
    return canvas;
}

/// A child with a T, placed by its bottom left corner from its parent's.
template <class T> T& AddAt(const Component& parent, Rect place) {
    SceneObject& object = parent.Owner().AddChild("Element");
    auto& area = object.Add<RectTransform>();
    area.SetAnchors({0, 0});
    area.SetSizeDelta(place.Size);
    area.SetAnchoredPosition(place.Center());
    return object.GetOrAdd<T>();
}

/// The same, on a white image that takes touches.
template <class T> T& AddOnImage(const Component& parent, Rect place) {
    return AddAt<Image>(parent, place).Owner().Add<T>();
}

/// A world with one canvas and no GL context, worked by touches. At the default screen size a unit is a pixel.
class TestCanvas : public TestWorld {
public:
    Canvas& Root = AddCanvas(Scene());

    /// Puts the finger down or moves it, and runs a frame.
    void Touch(Vector2 position, int finger = 0) {
        DeviceInput::Current().PlaceFinger(finger, position);
        Step();
    }
    void Lift(int finger = 0) {
        DeviceInput::Current().LiftFinger(finger);
        Step();
    }
    void Tap(Vector2 position) {
        Touch(position);
        Lift();
    }
    /// Leaves the finger down.
    void Drag(Vector2 from, Vector2 to, int frames = 10) {
        for (int frame = 0; frame <= frames; ++frame) {
            Touch(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
    }
    void Press(Key key) {
        DeviceInput::Current().PressKey(key);
        Step();
    }
};

inline bool IsNear(Vector2 a, Vector2 b) {
    return Length(a - b) < 0.05f;
}

inline bool IsNear(const Rect& a, const Rect& b) {
    return IsNear(a.Min, b.Min) && IsNear(a.Size, b.Size);
}

} // namespace tussel::test
