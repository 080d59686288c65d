#pragma once

#include "engine/ui/images.h"

namespace tussel {

/// Keeps up to four strips, children of its panel, along the panel's edges.
class PanelBorders final : public UiElement {
public:
    enum class BorderPosition { Inside, Middle, Outside };

    Sprite Strip;
    float BorderWidth = 5;
    Color BorderColor;
    BorderPosition Position = BorderPosition::Inside;
    bool LeftOn = true;
    bool RightOn = true;
    bool TopOn = true;
    bool BottomOn = true;

    /// Runs when it starts and in every frame.
    void Layout();

private:
    void OnStart() override { Layout(); }
    void OnLateUpdate() override { Layout(); }

    /// `direction` is -1 or 1 along `axis`: toward the strip's edge.
    void LayOutStrip(const char* name, int axis, float direction, bool isOn);
};

} // namespace tussel
