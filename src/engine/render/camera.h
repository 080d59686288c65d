#pragma once

#include "base/callback_list.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tussel {

/// Stages (portraits, icons, videos) stand on this layer, which cameras leave out unless asked.
constexpr int OFFSTAGE_LAYER = 31;

constexpr std::uint32_t LayerBit(int layer) {
    return std::uint32_t{1} << layer;
}

enum class CameraClear {
    /// Replaces what is in the target with the sky, or else the background.
    Color,
    /// Draws over what earlier cameras drew.
    DepthOnly,
};

/// How edges are smoothed.
enum class Smoothing {
    /// `Multisample`, except for large pictures on a software renderer.
    Automatic,
    Multisample,
    /// One cheap pass over the finished picture.
    Filter,
};

/// What a camera sees and how.
struct CameraSettings {
    /// Cameras draw in rising order.
    float Depth = 0;
    CameraClear Clear = CameraClear::Color;
    Color Background = Color::BLACK;
    MaterialRef Sky;
    std::uint32_t CullingMask = ~LayerBit(OFFSTAGE_LAYER);
    /// When set, only what is within this object is drawn.
    WeakHandle<SceneObject> Subject;

    bool Orthographic = false;
    /// Half the height of what is seen, in world units.
    float OrthographicSize = 5;
    /// From the bottom of the picture to the top, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.3f;
    float FarClip = 1000;

    /// Null is the screen.
    std::shared_ptr<RenderTexture> TargetTexture;
};

/// Looks along its object's z axis and draws what it sees, every frame while it is enabled and whenever asked to.
class Camera : public Component, public CameraSettings {
public:
    /// Gets the camera's picture, and must Blit it, changed or not, to the destination (null is the screen).
    std::function<void(RenderTexture& source, RenderTexture* destination)> PostProcess;
    /// Called last, with the camera's target current, to draw on top of its picture.
    CallbackList<> Overlays;

    /// Draws every running camera: those with a texture first, since the others may show it.
    static void RenderAll();
    /// The first running camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    static void SetSmoothing(Smoothing smoothing);

    /// Draws once, now, even when disabled. Does nothing without a context.
    void Render();
    void RenderWithShader(MaterialRef replacement, std::string tag);
    void SetReplacementShader(MaterialRef replacement, std::string tag);
    void ResetReplacementShader() { m_replacement = {}; }
    /// Takes the other's settings and its pose in the world.
    void CopyFrom(const Camera& other);

    /// Of the target.
    Vector2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // The viewport runs from 0 to 1 and the screen in pixels, both from the bottom left. z is the distance in front of
    // the camera, in world units.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const { return point * Vector3(PixelSize(), 1); }
    Vector3 ScreenToViewport(Vector3 point) const { return point / Vector3(PixelSize(), 1); }
    Vector3 WorldToScreen(Vector3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Render(const Replacement& replacement);
    DrawList Gather(const Replacement& replacement) const;
    void DrawScene(DrawList& list, const Material* sky, RenderTexture* destination, BlendMode blend) const;
    void DrawProcessed(DrawList& list, const Material* sky, BlendMode blend);
    Vector4 ClearColor() const;
    /// Half the width and height of what is seen at a distance.
    Vector2 HalfExtent(float distance) const;

    Replacement m_replacement;
};

} // namespace tussel
