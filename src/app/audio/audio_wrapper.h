#pragma once

#include "app/audio/audio_event_args.h"
#include "engine/audio/audio_event_bus.h"

namespace tussel {

/// What the game can ask of an audio back end. Delays and durations are seconds of real time.
class IAudioWrapper {
public:
    virtual ~IAudioWrapper() = default;

    virtual void PostEvent(const std::string& name, SceneObject* target = nullptr, float delay = 0) = 0;
    virtual void PostEvent(const std::string& name, AudioEventAction action, const std::string& parameter = {},
                           SceneObject* target = nullptr) = 0;
    /// A custom event, for the sound script that has mapped its name.
    virtual void PostEventArgs(const std::string& name, std::shared_ptr<EventArgs> args, float delay = 0) = 0;
    virtual void StopAudioMwEvent(const std::string& name) = 0;
    virtual void SetAudioMwParameter(const std::string& event, const std::string& parameter, float value) = 0;

    virtual void PlayAudioMwMusic(const std::string& name) = 0;
    virtual void StopAudioMwMusic() = 0;
    virtual void PauseAudioMwMusic() = 0;
    virtual void ResumeAudioMwMusic() = 0;
    virtual void SetAudioMwMusicSwitch(const std::string& switchName) = 0;
    virtual void PlayAudioMwAmbience(const std::string& name) = 0;
    virtual void StopAudioMwAmbience() = 0;

    /// `duration` is how long to wait before the change, not a fade.
    virtual void AddAudioMwPreset(const std::string& name, float duration) = 0;
    virtual void RemoveAudioMwPreset(const std::string& name, float duration) = 0;
    virtual void RefreshAudioListener() = 0;
    virtual void UnloadAudio() = 0;

    // Banks, fades, states and adaptive music: a back end that has none of them only warns.
    virtual void PauseEvent(const std::string& name, int fadeOutTime);
    virtual void StopEvent(const std::string& name, SceneObject* target, int fadeOutTime);
    virtual void ResumeEvent(const std::string& name, int fadeOutTime);
    virtual void LoadBank(const std::string& bank);
    virtual void UnLoadBank(const std::string& bank);
    virtual void ClearBanks();
    virtual void SwitchState(const std::string& group, const std::string& state, SceneObject* target);
    virtual void SetParameter(const std::string& parameter, float value);
    virtual void RunAdaptiveMusicActionPreset(const std::string& preset, bool ignoreThemeMismatch);
    virtual void SetAdaptiveMusicLevel(int level, const std::string& transitionPreset, const std::string& theme);
    virtual void PlayAdaptiveMusicStinger(const std::string& stinger, int level);
};

namespace AudioWrapper {

/// Null until a back end has registered itself.
IAudioWrapper* Instance();
/// `backEnd` is a component that implements IAudioWrapper.
void Register(Component& backEnd);

} // namespace AudioWrapper
} // namespace tussel
