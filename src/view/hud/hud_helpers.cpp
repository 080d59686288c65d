/*
 * Shared HUD helpers that project world points onto a canvas and queue short scale and turn
 * animations on an object.
 */
#include "view/hud/hud_helpers.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace tussel {

Vector2 WorldToCanvas(const SceneObject& element, Vector3 worldPoint) {
    const Camera* camera = Camera::Main();
    // Screen pixels divided by the canvas scale: pixel 960 at scale 2 is 480. Without a main
    // camera the result is the origin.
    return camera ? Vector2(camera->WorldToScreen(worldPoint)) / Canvas::Of(element).ScaleFactor() : Vector2();
}

void Bounce(SceneObject& object, float peak) {
    TweenSequence(object).Then(Tweens::Scale(object, peak, 0.1f)).Then(Tweens::Scale(object, 1, 0.1f));
}

void Wiggle(SceneObject& object, std::initializer_list<float> degrees) {
    TweenSequence wiggle(object);
    wiggle.Then(Tweens::Scale(object, 1.3f, 0.2f).Eased(Ease::CubicOut));
    for (const float angle : degrees) {
        // The angles are absolute, so end the list with 0 to leave the object upright.
        wiggle.Then(Tweens::RotateTo(object, {0, 0, angle}, 0.1f).Eased(Ease::CubicOut));
    }
    wiggle.Then(Tweens::Scale(object, 1, 0.2f).Eased(Ease::CubicOut));
}

} // namespace tussel
