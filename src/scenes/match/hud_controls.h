#pragma once

#include "scenes/kit/ui.h"

namespace tussel {

class UIManager;

/// The two sticks, the dodge and super buttons and the way out, with all that turns touches into the match's input.
UIManager& AddControls(kit::Ui<Canvas> canvas);

} // namespace tussel
