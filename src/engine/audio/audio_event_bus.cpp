/*
 * Turns named events into playing voices and keeps their loudness and position up to date.
 * PostEvent looks the name up in the sound project and then starts a voice or acts on those
 * already playing that event. A started voice takes its samples from a cache that is filled by
 * synthesis on first use. Once a frame Update advances the mixers, removes finished voices and
 * sets gain and position again on the rest. Voices and cached clips identify an event by its
 * address in the project's map, so that map must not change while they exist.
 */
#include "engine/audio/audio_event_bus.h"

#include "base/log.h"
#include "engine/audio/synthesizer.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

/// More copies of one sound at once only make it louder.
constexpr int MOST_VOICES_OF_AN_EVENT = 4;

} // namespace

void AudioListener::OnLateUpdate() {
    if (AudioDevice* device = AudioEventBus::Current().Device()) {
        device->PlaceListener(Owner().Position(), Owner().Rotation());
    }
}

// Members are built in the order of their declaration, so m_project has to stay ahead of the
// mixers and presets that are copied from it.
AudioEventBus::AudioEventBus()
    : m_project(SoundProject::Load(ContentDirectory() / "sounds")),
      m_mixers(m_project.Mixers.begin(), m_project.Mixers.end()), m_presets(m_project.Presets),
      m_frames(World::Current().During(FramePhase::Drawing).Add([this] { Update(); })) {}

AudioEventBus& AudioEventBus::Current() {
    return WorldLocal<AudioEventBus>();
}

void AudioEventBus::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Channels share ownership of clips, and both delete OpenAL objects, so voices go first, then
    // clips, and the device last.
    m_voices.clear();
    m_clips.clear();
    m_device = std::move(device);
}

void AudioEventBus::PostEvent(std::string_view name, SceneObject* target) {
    PostEvent(name, AudioEventAction::Play, {}, target);
}

void AudioEventBus::PostEvent(std::string_view name, AudioEventAction action, const std::string& parameter,
                              SceneObject* target) {
    // The name is looked up before the device is checked, so a misspelt event warns on a silent
    // machine too.
    const auto event = m_project.Events.find(name);
    if (event == m_project.Events.end()) {
        Log::Warning("There is no sound named '{}'.", name);
        return;
    }
    if (!m_device) {
        return;
    }
    const auto forEachVoice = [&](auto act) {
        for (auto next = m_voices.begin(); next != m_voices.end();) {
            // The iterator moves on before the action runs, because Stop erases the voice from the
            // list. Without a target every voice of the event matches.
            if (const auto voice = next++; voice->Playing == &*event && (!target || voice->Target.Get() == target)) {
                act(voice);
            }
        }
    };
    switch (action) {
    case AudioEventAction::Play: Play(*event, target); break;
    // The clip is rendered into the cache and the returned pointer is dropped, so that a later
    // Play does not have to wait for synthesis.
    case AudioEventAction::LoadAudio: ClipOf(*event); break;
    case AudioEventAction::Stop: forEachVoice([this](auto voice) { Stop(voice); }); break;
    case AudioEventAction::Pause: forEachVoice([](auto voice) { voice->Channel->Pause(); }); break;
    case AudioEventAction::Unpause: forEachVoice([](auto voice) { voice->Channel->Play(); }); break;
    case AudioEventAction::SetSwitch: forEachVoice([&](auto voice) { Switch(*voice, parameter); }); break;
    }
}

void AudioEventBus::SetParameter(std::string_view name, std::string_view parameter, float value) {
    const bool isBus = std::ranges::find(m_project.Buses, name, &BusDefinition::Name) != m_project.Buses.end();
    if (parameter != "Volume" || (!isBus && !m_project.Events.contains(name))) {
        Log::Warning("The sound '{}' has no parameter '{}'.", name, parameter);
        return;
    }
    m_volumes[std::string(name)] = std::max(value, 0.0f);
    // One bus can cover many events, so the gain of all voices is worked out again.
    for (const Voice& voice : m_voices) {
        voice.Channel->SetGain(GainOf(*voice.Playing));
    }
}

// Two buses on the same mixer put it in the list twice. The pointers lead into m_mixers, which
// keeps its size after construction.
std::vector<AudioMixer*> AudioEventBus::RoutedMixers() {
    std::vector<AudioMixer*> mixers;
    for (const BusDefinition& bus : m_project.Buses) {
        if (AudioMixer* mixer = FindMixer(bus.Mixer)) {
            mixers.push_back(mixer);
        }
    }
    return mixers;
}

void AudioEventBus::Play(const Event& event, SceneObject* target) {
    // New voices are added at the back, so the first match is the oldest: a fifth playing cuts off
    // the first. Voices are counted across all targets. Erasing directly, not through Stop, leaves
    // a loop's clip in the cache for the new channel.
    if (std::ranges::count(m_voices, &event, &Voice::Playing) >= MOST_VOICES_OF_AN_EVENT) {
        m_voices.erase(std::ranges::find(m_voices, &event, &Voice::Playing));
    }
    const SoundRecipe& recipe = event.second;
    auto channel = std::make_unique<AudioChannel>(ClipOf(event), recipe.Loop);
    channel->SetGain(GainOf(event));
    // With Speed 2 and Variation 0.1 the result lies between 1.8 and 2.2.
    channel->SetSpeed(recipe.Speed * (1 + m_random.Range(-recipe.Variation, recipe.Variation)));
    channel->SetPosition(target ? std::optional(target->Position()) : std::nullopt);
    channel->Play();
    m_voices.push_back({&event, target != nullptr, target, std::move(channel)});
}

void AudioEventBus::Stop(std::list<Voice>::iterator voice) {
    // This drops just the cache's share of the clip. Another voice of the same loop keeps its
    // samples until it ends, while the next Play synthesises them anew.
    if (const auto& [name, recipe] = *voice->Playing; recipe.Loop && !m_retained.contains(name)) {
        m_clips.erase(voice->Playing);
    }
    m_voices.erase(voice);
}

void AudioEventBus::Switch(const Voice& voice, const std::string& name) {
    const auto& [event, recipe] = *voice.Playing;
    if (const auto speed = recipe.Switches.find(name); speed != recipe.Switches.end()) {
        // It starts from the recipe's speed and not the current one, so switches do not pile up:
        // Speed 1.5 with a switch of 2 gives 3 however often it is set. The random variation from
        // Play is lost.
        voice.Channel->SetSpeed(recipe.Speed * speed->second);
    } else {
        Log::Warning("The sound '{}' has no switch '{}'.", event, name);
    }
}

// Needs an open device, since building a clip creates an OpenAL buffer; PostEvent returns early
// without one.
std::shared_ptr<const AudioClip> AudioEventBus::ClipOf(const Event& event) {
    auto& clip = m_clips[&event];
    if (!clip) {
        clip = std::make_shared<AudioClip>(Synthesize(event.second, m_project.Instruments));
    }
    return clip;
}

AudioMixer* AudioEventBus::FindMixer(const std::string& name) {
    const auto found = std::ranges::find(m_mixers, name, &AudioMixer::Name);
    return found == m_mixers.end() ? nullptr : &*found;
}

float AudioEventBus::VolumeOf(const std::string& name) const {
    const auto found = m_volumes.find(name);
    return found == m_volumes.end() ? 1 : found->second;
}

// Multiplies all the levels that apply. A recipe gain of 0.5, a bus volume of 0.8 and a mixer at
// -20 decibels, which is a factor of 0.1, give 0.04 if the event's volume and the presets stay at
// 1. An event that no bus claims skips the bus, preset and mixer levels.
float AudioEventBus::GainOf(const Event& event) {
    const float own = event.second.Gain * VolumeOf(event.first);
    const auto bus =
        std::ranges::find_if(m_project.Buses, [&](const auto& b) { return event.first.starts_with(b.Prefix); });
    if (bus == m_project.Buses.end()) {
        return own;
    }
    const AudioMixer* mixer = FindMixer(bus->Mixer);
    const float decibels = mixer ? mixer->GetParameter(bus->MixerParameter).value_or(0) : 0;
    return own * VolumeOf(bus->Name) * m_presets.GainOf(bus->Name) * std::pow(10.0f, decibels / 20);
}

void AudioEventBus::Update() {
    // Mixers move before the gains are read, so that voices get this frame's levels.
    for (AudioMixer& mixer : m_mixers) {
        mixer.Advance(Time::UnscaledDelta());
    }
    for (auto next = m_voices.begin(); next != m_voices.end();) {
        const auto voice = next++;
        // A one-shot rings out where its object last stood; a loop would never end.
        const bool orphanedLoop = voice->HasTarget && !voice->Target && voice->Playing->second.Loop;
        if (orphanedLoop || voice->Channel->HasEnded()) {
            Stop(voice);
            continue;
        }
        // Mixer fades and preset changes do not notify the voices, so the gain is fetched anew
        // each frame.
        voice->Channel->SetGain(GainOf(*voice->Playing));
        if (voice->Target) {
            voice->Channel->SetPosition(voice->Target->Position());
        }
    }
}

} // namespace tussel
