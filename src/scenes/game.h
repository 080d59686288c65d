#pragma once

namespace tussel {

struct ConnectSettings;

/// Makes the current world the game: applies the settings and registers every scene and template. Loads no scene.
void SetUpGame(const ConnectSettings& settings);

/// SetUpGame, and then the first scene.
void StartGame(const ConnectSettings& settings);

} // namespace tussel
