/*
 * Finds audio mixers by name and changes their parameters and snapshots, fading parameters over
 * time. PopulateMixerList must run first, since every lookup goes through the list it builds.
 * SetParameter only records a fade in the list of touched parameters; OnUpdate moves the fades on
 * and writes the values to the mixers. Clearing hands a parameter back to its mixer and drops its
 * record, so that no later update writes it again. Failed requests are logged and otherwise
 * ignored.
 */
#include "app/audio/audio_mixer_wrapper.h"

#include "base/log.h"
#include "engine/audio/audio_event_bus.h"
#include "engine/scene/frame_time.h"

namespace tussel {

// A mixer routed more than once is listed once, at its first place. The order matters, because an
// empty mixer name picks the first entry.
void AudioMixerWrapper::PopulateMixerList() {
    m_audioMixers.clear();
    for (AudioMixer* mixer : AudioEventBus::Current().RoutedMixers()) {
        if (std::ranges::find(m_audioMixers, mixer) == m_audioMixers.end()) {
            m_audioMixers.push_back(mixer);
        }
    }
    OnMixerListPopulated.Invoke();
}

void AudioMixerWrapper::SetParameter(const std::string& parameter, float target, float transitionTime,
                                     const std::string& mixerName) {
    AudioMixer* mixer = FindMixer(mixerName);
    const auto present = mixer ? mixer->GetParameter(parameter) : std::nullopt;
    if (!present) {
        Warn(mixerName, "Could not set mixer parameter value.");
        return;
    }
    auto touched = std::ranges::find_if(m_touchedParameters, [&](const TouchedParameter& entry) {
        return entry.Mixer == mixer && entry.ParameterName == parameter;
    });
    if (touched == m_touchedParameters.end()) {
        // The first touch records the mixer's present value as the start of the fade. Later calls
        // reuse the record and go on from the value it has reached.
        touched = m_touchedParameters.insert(touched, {parameter, mixer, *present});
    }
    touched->SetValue(target, transitionTime);
}

float AudioMixerWrapper::GetParameter(const std::string& parameter, const std::string& mixerName) const {
    const AudioMixer* mixer = FindMixer(mixerName);
    const auto present = mixer ? mixer->GetParameter(parameter) : std::nullopt;
    if (!present) {
        Warn(mixerName, "Could not get mixer parameter value, will return 0.");
    }
    return present.value_or(0);
}

void AudioMixerWrapper::ClearParameter(const std::string& parameter, const std::string& mixerName) {
    AudioMixer* mixer = FindMixer(mixerName);
    if (!mixer || !mixer->ClearParameter(parameter)) {
        Warn(mixerName, "Could not clear mixer parameter.");
        return;
    }
    ClearTouched(
        [&](const TouchedParameter& entry) { return entry.Mixer == mixer && entry.ParameterName == parameter; });
}

void AudioMixerWrapper::ClearAllParameters() {
    ClearTouched([](const TouchedParameter&) { return true; });
}

void AudioMixerWrapper::ClearAllParameters(const std::string& mixerName) {
    // An unknown name gives a null mixer, which matches no record, so nothing is cleared and
    // nothing is logged.
    ClearTouched([mixer = FindMixer(mixerName)](const TouchedParameter& entry) { return entry.Mixer == mixer; });
}

void AudioMixerWrapper::TransitionToSnapshot(const std::string& snapshot, float transitionTime,
                                             const std::string& mixerName) {
    constexpr float WHOLE = 1;
    AudioMixer* mixer = FindMixer(mixerName);
    if (!mixer || !mixer->TransitionTo({&snapshot, 1}, {&WHOLE, 1}, transitionTime)) {
        Warn(mixerName, "Could not transition to snapshot.");
    }
}

void AudioMixerWrapper::TransitionToSnapshots(std::span<const std::string> snapshots, std::span<const float> weights,
                                              float transitionTime, const std::string& mixerName) {
    AudioMixer* mixer = FindMixer(mixerName);
    // All names are checked before anything changes, so one missing snapshot cancels the whole
    // transition.
    for (const std::string& snapshot : snapshots) {
        if (mixer && !mixer->HasSnapshot(snapshot)) {
            Log::Warning("Snapshot '{}' could not be found in mixer '{}', transition will not be performed.", snapshot,
                         mixer->Name());
            return;
        }
    }
    if (!mixer || !mixer->TransitionTo(snapshots, weights, transitionTime)) {
        Warn(mixerName, " Could not transition to snapshots.");
    }
}

void AudioMixerWrapper::OnUpdate() {
    for (TouchedParameter& touched : m_touchedParameters) {
        touched.Advance(Time::Delta());
    }
}

AudioMixer* AudioMixerWrapper::FindMixer(const std::string& name) const {
    const auto found =
        std::ranges::find_if(m_audioMixers, [&](const auto* mixer) { return name.empty() || mixer->Name() == name; });
    return found == m_audioMixers.end() ? nullptr : *found;
}

// The reason stays empty when the mixer was found; the failure then lies with the parameter or
// snapshot asked for.
void AudioMixerWrapper::Warn(const std::string& mixerName, std::string_view failure) const {
    std::string reason;
    if (m_audioMixers.empty()) {
        reason = "No mixers are referenced in the audio middleware's hierarchy. ";
    } else if (!FindMixer(mixerName)) {
        reason = fmt::format("Mixer '{}' is not referenced anywhere in the audio middleware's hierarchy. ", mixerName);
    }
    Log::Warning("{}{}", reason, failure);
}

void AudioMixerWrapper::ClearTouched(const std::function<bool(const TouchedParameter&)>& matches) {
    // The mixers are told first, while the records still hold the names and pointers needed for
    // it.
    for (const TouchedParameter& touched : m_touchedParameters) {
        if (matches(touched)) {
            touched.Mixer->ClearParameter(touched.ParameterName);
        }
    }
    std::erase_if(m_touchedParameters, matches);
}

// Starts from the current value, not the old target, so a new target in the middle of a fade
// causes no jump. The mixer hears of it at the next Advance.
void AudioMixerWrapper::TouchedParameter::SetValue(float target, float transitionTime) {
    TransitionTime = transitionTime;
    LerpValue = 0;
    LastSetValue = CurrentValue;
    NewSetValue = target;
}

void AudioMixerWrapper::TouchedParameter::Advance(float seconds) {
    // Equal ends mark a fade that is finished or has nowhere to go, and the mixer is left alone.
    if (LastSetValue == NewSetValue) {
        return;
    }
    // A time of zero or less jumps to the target and avoids the division. Otherwise a fade from 0
    // to -10 over 2 s reaches 0.25 after a frame of 0.5 s, which sets -2.5.
    LerpValue = TransitionTime <= 0 ? 1 : Clamp01(LerpValue + seconds / TransitionTime);
    CurrentValue = Lerp(LastSetValue, NewSetValue, LerpValue);
    Mixer->SetParameter(ParameterName, CurrentValue);
    // Clamp01 stops at exactly 1, so the comparison is reliable. Making both ends equal then puts
    // the record to rest until the next SetValue.
    if (LerpValue == 1) {
        LastSetValue = NewSetValue;
        LerpValue = 0;
    }
}

} // namespace tussel
