#pragma once

#include "scenes/kit/ui.h"

namespace tussel {

class GeneralMessagePopup;
class PopupView;

namespace kit {

/// Builds a window into the popup's object. It blurs what is behind it, and the back key presses its Close button,
/// whose click is left to the caller: `frame.Close.OnClick(popup, &PopupView::Close)`.
PopupFrame DressPopup(PopupView& popup, std::string title, float width = 1056, float height = 672);

/// Builds and wires the whole message popup.
void DressMessagePopup(GeneralMessagePopup& popup);

} // namespace kit
} // namespace tussel
