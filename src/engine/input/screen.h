#pragma once

#include "engine/scene/math.h"

/// The screen, in pixels from its bottom left corner. The host, or a test, says how large it is.
namespace tussel::Screen {

/// 1920 x 1080 until it is set.
Vector2 Size();
/// Makes all of it safe.
void SetSize(Vector2 size);

/// The part that notches and rounded corners leave free.
Rect SafeArea();
void SetSafeArea(Rect area);

} // namespace tussel::Screen
