#pragma once

#include "base/subscription.h"
#include "engine/ui/ui_element.h"

namespace tussel {

class Camera;

struct ShownGraphic {
    Graphic* Source;
    UiContext Context;
};

/// The root of a tree of rectangles. It covers the screen, in units that scale with it, and its camera draws it over
/// that camera's scene. It keeps itself in front of the camera, so world positions and the camera's conversions hold
/// for everything on it. While the camera is off, the canvas is neither seen nor touched.
class Canvas final : public UiElement {
public:
    /// Set it before the canvas wakes.
    WeakHandle<Camera> ViewCamera;
    /// Among the canvases of one camera, higher ones are in front; of equal ones, the one made later.
    int SortOrder = 0;
    /// The canvas is this high, and wider on a wider screen. Only a narrower screen makes it higher.
    Vector2 ReferenceSize{1920, 1080};
    /// From the camera, in world units.
    float PlaneDistance = 10;

    /// The one at or above the object. Throws when there is none.
    static Canvas& Of(const SceneObject& object);
    /// From an object's own space to pixels.
    static PlaneTransform ToScreen(const SceneObject& object);
    static std::vector<Canvas*> ShownBackToFront();

    /// Pixels to the unit.
    float ScaleFactor() const;
    /// Appends the enabled graphics in drawing order.
    void Collect(std::vector<ShownGraphic>& graphics) const;
    /// Fits the screen and settles rows and labels now, ahead of the end of the frame.
    void LayOut();
    bool IsCanvas() const override { return true; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { LayOut(); }
    int UpdateOrder() const override { return std::numeric_limits<int>::max(); }

    static std::vector<Canvas*> EnabledBackToFront();
    void FaceCamera();
    void DrawCameraCanvases() const;

    Subscription m_drawing;
};

} // namespace tussel
