/*
 * Puts each strip in place afresh on every call, so a changed width, position or panel size shows
 * without any event. Strips are found by name among the panel's children, made when missing and
 * removed when switched off.
 */
#include "menus/widgets/panel_borders.h"

namespace tussel {

void PanelBorders::Layout() {
    LayOutStrip("LeftBorder", 0, -1, LeftOn);
    LayOutStrip("RightBorder", 0, 1, RightOn);
    LayOutStrip("TopBorder", 1, 1, TopOn);
    LayOutStrip("BottomBorder", 1, -1, BottomOn);
}

void PanelBorders::LayOutStrip(const char* name, int axis, float direction, bool isOn) {
    SceneObject* object = Owner().FindChild(name);
    if (!isOn) {
        if (object) {
            object->SetActive(false);
            // Once detached, it is no longer found by name, so switching the strip on again makes
            // a new one.
            object->Detach();
            object->Destroy();
        }
        return;
    }
    auto& strip = (object ? *object : Owner().AddChild(name)).GetOrAdd<Image>();
    strip.Source = Strip;
    strip.Tint = BorderColor;

    // A strip reaches as far beyond a corner as its neighbour there lies outside the panel.
    const float outside = BorderWidth * static_cast<float>(Position) / 2;
    const float lowReach = (axis == 0 ? BottomOn : LeftOn) ? outside : 0;
    const float highReach = (axis == 0 ? TopOn : RightOn) ? outside : 0;
    const int along = 1 - axis;
    Vector2 size(BorderWidth);
    size[along] = Area().Size()[along] + lowReach + highReach;
    // Half the difference keeps the shorter end at its corner: reaching 5 further only at the high
    // end moves the centre by 2.5.
    Vector2 center((highReach - lowReach) / 2);
    // For a panel 100 wide and a border of 5, the right strip's centre is at 47.5 for Inside, 50
    // for Middle and 52.5 for Outside.
    center[axis] = direction * (Area().Size()[axis] / 2 + outside - BorderWidth / 2);
    strip.Area().SetSize(size);
    strip.Area().SetAnchoredPosition(center);
}

} // namespace tussel
