#pragma once

#include "app/audio/audio_wrapper.h"

#include <functional>

namespace tussel {

class AudioScriptHandler;

/// The audio back end over AudioEventBus. It owns the one listener, which follows the main camera, and remembers
/// the music and ambience that are playing. While it is disabled, only parameters and raw actions get through.
class AudioMwWrapper final : public Component, public IAudioWrapper {
public:
    /// The listener follows the camera's x and y only, from a fixed distance.
    bool Listener2D = false;
    bool PositionListener = false;

    /// Fills an object with the back end, its script handler and its mixer wrapper.
    static AudioMwWrapper& Build(SceneObject& root);

    void PostEvent(const std::string& name, SceneObject* target = nullptr, float delay = 0) override;
    void PostEvent(const std::string& name, AudioEventAction action, const std::string& parameter = {},
                   SceneObject* target = nullptr) override;
    void PostEventArgs(const std::string& name, std::shared_ptr<EventArgs> args, float delay = 0) override;
    void StopAudioMwEvent(const std::string& name) override;
    void SetAudioMwParameter(const std::string& event, const std::string& parameter, float value) override;

    void PlayAudioMwMusic(const std::string& name) override;
    void StopAudioMwMusic() override;
    void PauseAudioMwMusic() override;
    void ResumeAudioMwMusic() override;
    void SetAudioMwMusicSwitch(const std::string& switchName) override;
    void PlayAudioMwAmbience(const std::string& name) override;
    void StopAudioMwAmbience() override;

    void AddAudioMwPreset(const std::string& name, float duration) override;
    void RemoveAudioMwPreset(const std::string& name, float duration) override;
    void RefreshAudioListener() override;
    void LoadAudio(const std::string& name);
    void UnloadAudio() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetUpListener();
    void After(float delay, std::function<void()> action);
    void ProcessEvent(const std::string& name, const EventArgs& args, SceneObject* target);
    void ActOn(const std::optional<std::string>& event, AudioEventAction action, const std::string& parameter = {});
    void StopAndForget(std::optional<std::string>& event);
    /// Sounds on the back end's own object have no position.
    SceneObject* PlaceOf(SceneObject* target) const { return target == &Owner() ? nullptr : target; }

    bool m_initiated = false;
    WeakHandle<AudioScriptHandler> m_audioScriptHandler;
    WeakHandle<AudioListener> m_audioListener;
    std::set<std::string> m_eventList;
    std::optional<std::string> m_currentMusicEventName;
    std::optional<std::string> m_currentAmbienceEventName;
};

} // namespace tussel
