#pragma once

#include <string_view>

namespace tussel {

class SceneObject;

/// How the game plays sound. An empty name plays nothing, and so does any call before the back end exists.
namespace TusselAudio {

/// At the target, or without position.
void Play(std::string_view eventName, SceneObject* target = nullptr);
/// Replaces the music that is playing, unless it is the same.
void PlayMusic(std::string_view eventName);
/// The sound switch: turns both buses fully up or down.
void SetSoundsEnabled(bool enabled);

} // namespace TusselAudio
} // namespace tussel
