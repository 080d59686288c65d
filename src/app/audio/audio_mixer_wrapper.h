/*
 * Groups the operations on audio mixers with the bookkeeping they need. The mixers are kept as raw
 * pointers, and a TouchedParameter records a parameter together with the mixer it belongs to and
 * the state of its movement. The list of mixers has to be populated before a count or a lookup by
 * name can find anything; AudioScriptHandler::Init does this before it adds the scripts.
 */
#pragma once

#include "base/callback_list.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace tussel {

/// Gives sound scripts the mixers, by name; the empty name means the first. An operation that fails only warns.
class AudioMixerWrapper final : public Component {
public:
    CallbackList<> OnMixerListPopulated;

    void PopulateMixerList();
    int AudioMixerCount() const { return static_cast<int>(m_audioMixers.size()); }

    /// Moves the parameter linearly, in game time, from wherever it is now.
    void SetParameter(const std::string& parameter, float target, float transitionTime,
                      const std::string& mixerName = {});
    float GetParameter(const std::string& parameter, const std::string& mixerName = {}) const;
    void ClearParameter(const std::string& parameter, const std::string& mixerName = {});
    void ClearAllParameters();
    // The name has no default here, because a call without arguments would then be ambiguous with
    // the overload above.
    void ClearAllParameters(const std::string& mixerName);

    void TransitionToSnapshot(const std::string& snapshot, float transitionTime, const std::string& mixerName = {});
    void TransitionToSnapshots(std::span<const std::string> snapshots, std::span<const float> weights,
                               float transitionTime, const std::string& mixerName = {});

private:
    struct TouchedParameter {
        void SetValue(float target, float transitionTime);
        void Advance(float seconds);

        std::string ParameterName;
        AudioMixer* Mixer;
        float CurrentValue;
        // Takes its default from CurrentValue, so CurrentValue must stay declared above it: a
        // record made with 0.5 there starts with 0.5 in all three values.
        float LastSetValue = CurrentValue;
        float NewSetValue = CurrentValue;
        float TransitionTime = 0;
        float LerpValue = 0;
    };

    void OnUpdate() override;
    AudioMixer* FindMixer(const std::string& name) const;
    void Warn(const std::string& mixerName, std::string_view failure) const;
    void ClearTouched(const std::function<bool(const TouchedParameter&)>& matches);

    std::vector<AudioMixer*> m_audioMixers;
    std::vector<TouchedParameter> m_touchedParameters;
};

} // namespace tussel
