#pragma once

#include "engine/audio/sound_project.h"

#include <span>

namespace tussel {

/// Named levels that follow a snapshot, or a blend of snapshots, unless they are overridden.
class AudioMixer {
public:
    explicit AudioMixer(MixerDefinition definition);

    const std::string& Name() const { return m_definition.Name; }

    /// Each of these three fails for a parameter that is not exposed.
    std::optional<float> GetParameter(const std::string& name) const;
    bool SetParameter(const std::string& name, float value);
    /// Hands the parameter back to the snapshots.
    bool ClearParameter(const std::string& name);

    bool HasSnapshot(const std::string& name) const { return m_definition.Snapshots.contains(name); }
    /// Moves linearly to the weighted mean of the snapshots. False, changing nothing, unless each has a weight and
    /// the weights add up to more than 0.
    bool TransitionTo(std::span<const std::string> snapshots, std::span<const float> weights, float seconds);

    void Advance(float seconds);

private:
    float Blended(const std::string& name) const;

    MixerDefinition m_definition;
    NamedLevels m_overrides;
    NamedLevels m_from;
    NamedLevels m_to;
    float m_elapsed = 0;
    float m_duration = 0;
};

/// The presets in force. Each turns some buses up or down for as long as it is added.
class AudioPresetMixer {
public:
    explicit AudioPresetMixer(std::map<std::string, NamedLevels> presets) : m_presets(std::move(presets)) {}

    /// An unknown name only warns.
    void Add(const std::string& name);
    void Remove(const std::string& name) { std::erase(m_active, name); }
    bool Contains(const std::string& name) const;

    float GainOf(const std::string& bus) const;

private:
    std::map<std::string, NamedLevels> m_presets;
    std::vector<std::string> m_active;
};

} // namespace tussel
