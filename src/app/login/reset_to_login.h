#pragma once

namespace tussel::MenuUtil {

/// Starts the game over from anywhere: exits the current page or match, forgets what was to be opened next, and loads
/// the login scene. The publisher's session stays open.
void ResetToLoginScreen();

} // namespace tussel::MenuUtil
