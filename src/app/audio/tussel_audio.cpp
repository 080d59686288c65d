/*
 * Forwards the game's simple sound calls to the registered back end, which is looked up afresh on
 * each call, so a call made too early is dropped and not queued.
 */
#include "app/audio/tussel_audio.h"

#include "app/audio/audio_wrapper.h"

namespace tussel::TusselAudio {

void Play(std::string_view eventName, SceneObject* target) {
    if (IAudioWrapper* audio = AudioWrapper::Instance(); audio && !eventName.empty()) {
        audio->PostEvent(std::string(eventName), target);
    }
}

void PlayMusic(std::string_view eventName) {
    if (IAudioWrapper* audio = AudioWrapper::Instance(); audio && !eventName.empty()) {
        audio->PlayAudioMwMusic(std::string(eventName));
    }
}

void SetSoundsEnabled(bool enabled) {
    if (IAudioWrapper* audio = AudioWrapper::Instance()) {
        for (const char* bus : {"MUSIC", "SFX"}) {
            // The bus name stands in the place of an event name. AudioMwWrapper passes parameters
            // on even while it is disabled, so the switch takes effect then too.
            audio->SetAudioMwParameter(bus, "Volume", enabled ? 1 : 0);
        }
    }
}

} // namespace tussel::TusselAudio
