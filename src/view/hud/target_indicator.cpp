/*
 * Every late update projects the target into the viewport, picks one of three markers, and places
 * it there or clamps it to the edge. After the intro, a delayed call pulses an arrow to draw the
 * eye.
 */
#include "view/hud/target_indicator.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "sim/state/events/events.h"

namespace tussel {

void TargetIndicator::Disable() {
    ShowOnly(nullptr);
    // Hiding alone would not last, since the next OnLateUpdate would show a marker again.
    SetEnabled(false);
}

void TargetIndicator::OnEnable() {
    m_introFinished = EventIntroFinished::OnRaised.Add(
        [this](const auto&) { Tweens::CallAfter(Owner(), 1.5f, [this] { PulseArrow(); }); });
}

void TargetIndicator::OnLateUpdate() {
    constexpr float EDGE_MARGIN = 0.05f;
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    Vector2 spot(camera->WorldToViewport(TargetWorldPosition));
    const bool visible = spot.x > 0 && spot.x <= 1 && spot.y > 0 && spot.y <= 1;
    SceneObject& indicator = visible ? *VisibleIndicator : spot.x >= 0 ? *RightEdgeIndicator : *LeftEdgeIndicator;
    if (!visible) {
        // A target at (1.4, 0.98) puts the right arrow at (1, 0.95); the margin keeps arrows off
        // the top and bottom edges.
        spot = {Clamp01(spot.x), std::clamp(spot.y, EDGE_MARGIN, 1 - EDGE_MARGIN)};
    }
    ShowOnly(&indicator);
    // Viewport fraction to pixels to canvas units: 0.5 of 1920 pixels at scale 2 is 480.
    indicator.SetLocalPosition({spot * camera->PixelSize() / Canvas::Of(Owner()).ScaleFactor(), 0});
}

void TargetIndicator::ShowOnly(const SceneObject* indicator) const {
    for (const auto& candidate : {LeftEdgeIndicator, RightEdgeIndicator, VisibleIndicator}) {
        candidate->SetActive(candidate.Get() == indicator);
    }
}

void TargetIndicator::PulseArrow() const {
    SceneObject& arrow = LeftEdgeIndicator->IsActive() ? *LeftEdgeIndicator : *RightEdgeIndicator;
    // Each pulse returns to this scale, so an arrow scaled other than 1 keeps its size.
    const Vector3 scale = arrow.LocalScale();
    TweenSequence pulses(arrow);
    for (int pulse = 0; pulse < 3; ++pulse) {
        pulses.Then(Tweens::Scale(arrow, scale * 1.5f, 0.2f).Eased(Ease::CubicOut));
        pulses.Then(Tweens::Scale(arrow, scale, 0.2f).Eased(Ease::CubicIn));
    }
}

} // namespace tussel
