/*
 * Takes the place of the game's audio and keeps the names of played events, so that a test can
 * count them. It registers itself when it is attached to an object; sounds and music then go into
 * one list in the order of the calls.
 */
#pragma once

#include "app/audio/audio_wrapper.h"
#include "engine/scene/component.h"

#include <algorithm>

namespace tussel::test {

/// An audio back end that only notes which events are played.
class HeardSounds final : public Component, public IAudioWrapper {
public:
    std::vector<std::string> Played;

    // Names must match whole, and repeats count: after "a", "b", "a" the count of "a" is 2.
    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(Played, name)); }

    void PostEvent(const std::string& name, SceneObject*, float) override { Played.push_back(name); }
    void PlayAudioMwMusic(const std::string& name) override { Played.push_back(name); }

    // Events with an action or arguments are not noted, so they never add to Count.
    void PostEvent(const std::string&, AudioEventAction, const std::string&, SceneObject*) override {}
    void PostEventArgs(const std::string&, std::shared_ptr<EventArgs>, float) override {}
    void StopAudioMwEvent(const std::string&) override {}
    void SetAudioMwParameter(const std::string&, const std::string&, float) override {}
    void StopAudioMwMusic() override {}
    void PauseAudioMwMusic() override {}
    void ResumeAudioMwMusic() override {}
    void SetAudioMwMusicSwitch(const std::string&) override {}
    void PlayAudioMwAmbience(const std::string&) override {}
    void StopAudioMwAmbience() override {}
    void AddAudioMwPreset(const std::string&, float) override {}
    void RemoveAudioMwPreset(const std::string&, float) override {}
    void RefreshAudioListener() override {}
    void UnloadAudio() override {}

private:
    void OnAttach() override { AudioWrapper::Register(*this); }
};

} // namespace tussel::test
