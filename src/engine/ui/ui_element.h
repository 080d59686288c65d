#pragma once

#include "engine/scene/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_context.h"

namespace tussel {

class Graphic;
class UiBatch;

/// A component that has a rectangle. It gives its object one if there is none.
class UiElement : public Component {
public:
    RectTransform& Area() const { return *m_area; }

    /// Once a frame while enabled, after the late updates, children before their parents: the time to adjust sizes.
    virtual void Settle() {}
    /// Changes what this object and those below it are drawn and touched with.
    virtual void Influence(UiContext& /*context*/) const {}
    // Cheaper than casts, for the walk over every element in every frame.
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual bool IsCanvas() const { return false; }

protected:
    void OnAttach() override {
        m_area = Owner().GetOrAdd<RectTransform>();
        m_area->m_elements.emplace_back(this);
    }

private:
    WeakHandle<RectTransform> m_area;
};

/// Something drawn in a rectangle. Parents are drawn first, then their children in order. Public fields may be
/// changed at any time.
class Graphic : public UiElement {
public:
    Color Tint;
    bool Grayscale = false;
    /// Hit tests find it, so touches go to the nearest control at or above it and not to what lies behind.
    bool BlocksTouches = true;

    virtual void Draw(UiBatch& batch) = 0;
    Graphic* AsGraphic() final { return this; }
};

/// Takes touches and shows nothing: a larger target for a control, or a blocker over the whole screen.
class TouchArea final : public Graphic {
public:
    void Draw(UiBatch&) override {}
};

/// Fades its object and all below it.
class CanvasGroup final : public UiElement {
public:
    float Alpha = 1;
    /// When false, touches pass through the whole group.
    bool BlocksTouches = true;

    void Influence(UiContext& context) const override {
        context.Alpha *= Clamp01(Alpha);
        context.BlocksTouches &= BlocksTouches;
    }
};

/// What lies outside this rectangle is neither seen nor touched.
class RectClip final : public UiElement {
public:
    void Influence(UiContext& context) const override {
        context.Clip = Intersection(context.Clip, context.ToScreen.Bounds(Area().LocalRect()));
    }
};

} // namespace tussel
