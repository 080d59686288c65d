#pragma once

#include "engine/ui/ui_element.h"

#include <string>

namespace tussel {

/// The graphics of all shown canvases that block a touch at this pixel, front first.
std::vector<Graphic*> HitTest(Vector2 screenPoint);

struct VisibleText {
    /// Without tags.
    std::string Text;
    /// The part of the text that shows, in pixels.
    Rect Area;
    /// A touch on its middle would go to something in front of it, such as a popup's backdrop.
    bool IsCovered = false;
};

/// Every text on the screen, front first. Needs no drawing.
std::vector<VisibleText> VisibleTexts();

} // namespace tussel
