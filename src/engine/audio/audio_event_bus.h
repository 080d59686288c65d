#pragma once

#include "base/random.h"
#include "base/subscription.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_object.h"

#include <list>
#include <set>

namespace tussel {

enum class AudioEventAction { Play, Stop, Pause, Unpause, SetSwitch, LoadAudio };

/// Sounds are heard from the object that carries this.
class AudioListener final : public Component {
    void OnLateUpdate() override;
};

/// Plays the named events of the sound project. Without a device it stays silent and does everything else.
class AudioEventBus {
public:
    /// Loads content/sounds.
    AudioEventBus();
    static AudioEventBus& Current();

    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* Device() const { return m_device.get(); }
    const SoundProject& Project() const { return m_project; }

    /// Plays at the target, following it, or without position. An unknown name only warns.
    void PostEvent(std::string_view name, SceneObject* target = nullptr);
    /// Acts on the event's sounds on that target, or on all of them. `parameter` names the switch for SetSwitch.
    void PostEvent(std::string_view name, AudioEventAction action, const std::string& parameter = {},
                   SceneObject* target = nullptr);
    /// "Volume" is linear, belongs to a bus or an event, and also reaches what is already playing.
    void SetParameter(std::string_view name, std::string_view parameter, float value);
    /// Keeps the event's samples for good. Those of a loop, which are large, are otherwise dropped when it stops.
    void RegisterListener(std::string_view name) { m_retained.emplace(name); }

    AudioPresetMixer& Presets() { return m_presets; }
    /// The mixer of each bus that is routed to one, in the order of the buses.
    std::vector<AudioMixer*> RoutedMixers();

private:
    using Event = std::pair<const std::string, SoundRecipe>;

    struct Voice {
        const Event* Playing;
        bool HasTarget;
        WeakHandle<SceneObject> Target;
        std::unique_ptr<AudioChannel> Channel;
    };

    void Play(const Event& event, SceneObject* target);
    void Stop(std::list<Voice>::iterator voice);
    static void Switch(const Voice& voice, const std::string& name);
    std::shared_ptr<const AudioClip> ClipOf(const Event& event);
    AudioMixer* FindMixer(const std::string& name);
    float VolumeOf(const std::string& name) const;
    float GainOf(const Event& event);
    void Update();

    SoundProject m_project;
    std::vector<AudioMixer> m_mixers;
    AudioPresetMixer m_presets;
    NamedLevels m_volumes;
    std::set<std::string, std::less<>> m_retained;
    /// Its own, so that having a sound device changes nothing else in the game.
    Random m_random{0};

    std::unique_ptr<AudioDevice> m_device;
    std::map<const Event*, std::shared_ptr<const AudioClip>> m_clips;
    std::list<Voice> m_voices;
    Subscription m_frames;
};

} // namespace tussel
