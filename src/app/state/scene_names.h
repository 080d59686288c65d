#pragma once

/// The scenes that code asks for by name. Every other scene is named by its map.
namespace tussel::SceneNames {

inline constexpr const char* LOGIN = "Login";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* TUTORIAL = "TutorialGameMode";
inline constexpr const char* FIRST_PRACTICE_MATCH = "ArenaGameMode";
inline constexpr const char* TRAINING_ROOM = "TrainingRoomGameMode";
/// Developer tools.
inline constexpr const char* SPLASH_SCREEN = "SplashScreen";
inline constexpr const char* CHARACTER_PREVIEW = "CharacterPreview";

} // namespace tussel::SceneNames
