/*
 * Keeps a number, which a press or drag sets from the finger's place along the rectangle and
 * Settle shows through the anchors.
 */
#include "engine/ui/controls/slider.h"

namespace tussel {

void Slider::SetValue(float value) {
    const float before = Value();
    // Stored unclamped: Value clamps on reading, so a later change of Min or Max applies to it.
    m_value = WholeNumbers ? std::round(value) : value;
    if (Value() != before) {
        Changed.Invoke(Value());
    }
}

void Slider::Settle() {
    const float fraction = InverseLerp(Min, Max, Value());
    // The fraction also changes with Min and Max, not only with the value.
    if (std::exchange(m_shownFraction, fraction) == fraction) {
        return;
    }
    if (Fill) {
        Fill->SetAnchors({0, Fill->AnchorMin().y}, {fraction, Fill->AnchorMax().y});
    }
    if (Handle) {
        Handle->SetAnchors({fraction, Handle->AnchorMin().y}, {fraction, Handle->AnchorMax().y});
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = Area().LocalRect();
    SetValue(Lerp(Min, Max, InverseLerp(track.Min.x, track.Max().x, Area().ScreenToLocal(event.Position).x)));
}

} // namespace tussel
