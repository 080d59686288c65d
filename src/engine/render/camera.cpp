/*
 * Keeps a list of the enabled cameras and turns what each one sees into a picture. Render gathers
 * the matching renderers into a DrawList, draws them into a temporary buffer, smooths the edges
 * and brings the result to the target, by way of the PostProcess hook when there is one. The point
 * conversions use the same HalfExtent that sizes the orthographic projection. The current render
 * target is shared state, which WholeOf changes and Render puts back.
 */
#include "engine/render/camera.h"

#include "base/log.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tussel {
namespace {

constexpr int SAMPLES = 4;
/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float SMALLEST_DISTANCE = 1e-6f;

struct RunningCameras {
    std::vector<WeakHandle<Camera>> List;
    Smoothing Edges = Smoothing::Automatic;
};

/// Portraits and icons are small, so they can always afford it.
bool UsesMultisampling(PixelRect target) {
    constexpr int SMALL_PICTURE = 512 * 512;
    const Smoothing edges = WorldLocal<RunningCameras>().Edges;
    if (edges == Smoothing::Automatic) {
        // On a software renderer a 512 by 512 icon still passes, at 262144 pixels, while 1280 by
        // 720 has 921600 and gets the filter.
        return !Gpu::IsSoftware() || target.Width * target.Height <= SMALL_PICTURE;
    }
    return edges == Smoothing::Multisample;
}

PixelRect WholeOf(RenderTexture* target) {
    // The target stays bound on return, which DrawScene relies on when it clears for an empty
    // list.
    Gpu::SetTarget(target);
    return Gpu::TargetRect();
}

} // namespace

void Camera::RenderAll() {
    // A copy, because a camera's hooks may enable or disable others while the loop runs.
    auto cameras = WorldLocal<RunningCameras>().List;
    // False sorts before true, so a textured camera at depth 5 still draws before a screen camera
    // at -1. Equal depths keep the order of enabling.
    std::ranges::stable_sort(cameras, {},
                             [](const auto& camera) { return std::pair(!camera->TargetTexture, camera->Depth); });
    for (const auto& camera : cameras) {
        if (camera && camera->IsActiveAndEnabled()) {
            Log::Guarded(camera->Owner().Name, [&] { camera->Render(); });
        }
    }
}

Camera* Camera::Main() {
    const auto& cameras = WorldLocal<RunningCameras>().List;
    const auto main = std::ranges::find_if(cameras, [](auto camera) { return camera->Owner().Tag == "MainCamera"; });
    return main == cameras.end() ? nullptr : main->Get();
}

void Camera::SetSmoothing(Smoothing smoothing) {
    WorldLocal<RunningCameras>().Edges = smoothing;
}

void Camera::OnEnable() {
    WorldLocal<RunningCameras>().List.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(WorldLocal<RunningCameras>().List, WeakHandle(this));
}

void Camera::Render() {
    Render(m_replacement);
}

void Camera::RenderWithShader(MaterialRef replacement, std::string tag) {
    Render({std::move(replacement), std::move(tag)});
}

void Camera::SetReplacementShader(MaterialRef replacement, std::string tag) {
    m_replacement = {std::move(replacement), std::move(tag)};
}

void Camera::CopyFrom(const Camera& other) {
    // Copies the CameraSettings part alone: PostProcess, Overlays and the replacement stay as they
    // were, and both cameras then share one target texture.
    static_cast<CameraSettings&>(*this) = other;
    Owner().SetPosition(other.Owner().Position());
    Owner().SetRotation(other.Owner().Rotation());
}

void Camera::Render(const Replacement& replacement) {
    if (!Gpu::IsAvailable()) {
        return;
    }
    // Put back however the function ends, so a camera rendered in the middle of another's drawing
    // does not redirect it.
    RenderTexture* previous = Gpu::Target();
    const ScopeExit restore([&] { Gpu::SetTarget(previous); });

    DrawList list = Gather(replacement);
    const bool clears = Clear == CameraClear::Color;
    const Material* sky = clears && !replacement.With ? Sky.get() : nullptr;
    // A DepthOnly camera starts from transparent black and is laid over what is already in the
    // target.
    const BlendMode blend = clears ? BlendMode::Opaque : BlendMode::Premultiplied;
    if (PostProcess) {
        DrawProcessed(list, sky, blend);
    } else {
        DrawScene(list, sky, TargetTexture.get(), blend);
    }
    Gpu::SetTarget(TargetTexture.get());
    Overlays.Invoke();
}

DrawList Camera::Gather(const Replacement& replacement) const {
    DrawList list({Owner().Position(), Owner().Rotation(), ViewMatrix(), ProjectionMatrix(), PixelSize()}, replacement);
    for (Renderer* renderer : Renderer::All()) {
        const SceneObject& object = renderer->Owner();
        if ((CullingMask & LayerBit(object.Layer)) != 0 && (!Subject || object.IsWithin(*Subject))) {
            renderer->AddTo(list);
        }
    }
    return list;
}

void Camera::DrawScene(DrawList& list, const Material* sky, RenderTexture* destination, BlendMode blend) const {
    const PixelRect whole = WholeOf(destination);
    // An empty list from a DepthOnly camera has nothing to add, so the target keeps its picture.
    if (list.IsEmpty()) {
        // With no edges to smooth, there is no need of a buffer in between.
        if (blend == BlendMode::Opaque) {
            Gpu::Clear(ClearColor());
            list.Draw(sky);
        }
        return;
    }

    const bool multisample = UsesMultisampling(whole);
    const auto scene =
        RenderTexture::Temporary(whole.Width, whole.Height, {.Depth = true, .Samples = multisample ? SAMPLES : 1});
    Gpu::SetTarget(scene.get());
    Gpu::Clear(ClearColor());
    list.Draw(sky);

    if (multisample) {
        const auto resolved = RenderTexture::Temporary(whole.Width, whole.Height);
        scene->ResolveInto(*resolved, whole);
        Blit(*resolved, destination, blend);
    } else {
        Blit(*scene, destination, *Material::Load(blend == BlendMode::Opaque ? "smooth_edges" : "smooth_edges_over"));
    }
}

void Camera::DrawProcessed(DrawList& list, const Material* sky, BlendMode blend) {
    // Holds the texture for the whole call, even if the hook changes TargetTexture.
    const auto target = TargetTexture;
    const PixelRect whole = WholeOf(target.get());
    const auto source = RenderTexture::Temporary(whole.Width, whole.Height);
    DrawScene(list, sky, source.get(), BlendMode::Opaque);

    // The hook may replace itself.
    const auto process = PostProcess;
    if (blend == BlendMode::Opaque) {
        process(*source, target.get());
        return;
    }
    // The hook writes to a buffer of its own here, so that its result can be blended over earlier
    // cameras afterwards.
    const auto processed = RenderTexture::Temporary(whole.Width, whole.Height);
    process(*source, processed.get());
    Blit(*processed, target.get(), blend);
}

Vector4 Camera::ClearColor() const {
    // Premultiplied by alpha: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
    return Clear == CameraClear::Color ? ToVector(Background.WithAlpha(1) * Background.A) : Vector4();
}

Vector2 Camera::PixelSize() const {
    return TargetTexture ? Vector2(TargetTexture->Width(), TargetTexture->Height()) : Screen::Size();
}

Matrix4 Camera::ViewMatrix() const {
    const Quaternion turn = Inverse(Owner().Rotation());
    // The inverse of the object's pose, with its scale left out.
    return ComposeMatrix(turn * -Owner().Position(), turn, Vector3(1));
}

Matrix4 Camera::ProjectionMatrix() const {
    if (Orthographic) {
        const Vector2 half = HalfExtent(0);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
    }
    return glm::perspectiveLH_NO(ToRadians(FieldOfView), Aspect(), NearClip, FarClip);
}

Vector2 Camera::HalfExtent(float distance) const {
    // At 60 degrees and distance 10, half the height is tan(30) * 10, about 5.77.
    const float height = Orthographic ? OrthographicSize : std::tan(ToRadians(FieldOfView) / 2) * distance;
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 seen = Inverse(Owner().Rotation()) * (point - Owner().Position());
    // Behind the camera seen.z is negative, which mirrors x and y in perspective. The returned z
    // is the unguarded one, so its sign tells callers which side the point is on.
    const float distance = std::abs(seen.z) < SMALLEST_DISTANCE ? SMALLEST_DISTANCE : seen.z;
    return {Vector2(seen) / HalfExtent(distance) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

} // namespace tussel
