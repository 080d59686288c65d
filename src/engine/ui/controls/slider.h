#pragma once

#include "base/callback_list.h"
#include "engine/ui/controls/pointer_handler.h"

namespace tussel {

/// A number set by touching or dragging along the rectangle, from left to right.
class Slider final : public PointerHandler {
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    /// Both are optional, and are moved by their anchors: the fill's right one, and the handle's two.
    WeakHandle<RectTransform> Fill;
    WeakHandle<RectTransform> Handle;
    /// Also when code changes it.
    CallbackList<float> Changed;

    float Value() const { return std::max(Min, std::min(m_value, Max)); }
    void SetValue(float value);

    void Settle() override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float m_value = 0;
    float m_shownFraction = -1;
};

} // namespace tussel
