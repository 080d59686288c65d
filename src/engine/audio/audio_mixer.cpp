/*
 * Keeps the named levels that decide how loud buses are. AudioMixer stores a start and an end
 * level per parameter and works out the point between them on demand, from the time that Advance
 * has added up. Overrides sit on top of that blend and do not disturb it. AudioPresetMixer keeps a
 * list of active presets and multiplies their levels for a bus.
 */
#include "engine/audio/audio_mixer.h"

#include "base/log.h"
#include "engine/scene/math.h"

#include <numeric>

namespace tussel {
namespace {

float LevelOr(const NamedLevels& levels, const std::string& name, float fallback) {
    const auto found = levels.find(name);
    return found == levels.end() ? fallback : found->second;
}

} // namespace

// Start and end are equal and the duration is 0, so the initial values hold until the first
// transition. The keys of m_to also define which parameters are exposed.
AudioMixer::AudioMixer(MixerDefinition definition)
    : m_definition(std::move(definition)), m_from(m_definition.Parameters), m_to(m_from) {}

std::optional<float> AudioMixer::GetParameter(const std::string& name) const {
    return m_to.contains(name) ? std::optional(LevelOr(m_overrides, name, Blended(name))) : std::nullopt;
}

bool AudioMixer::SetParameter(const std::string& name, float value) {
    const bool exposed = m_to.contains(name);
    if (exposed) {
        m_overrides[name] = value;
    }
    return exposed;
}

bool AudioMixer::ClearParameter(const std::string& name) {
    m_overrides.erase(name);
    return m_to.contains(name);
}

bool AudioMixer::TransitionTo(std::span<const std::string> snapshots, std::span<const float> weights, float seconds) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (snapshots.size() != weights.size() || total <= 0 ||
        !std::ranges::all_of(snapshots, [this](const auto& name) { return HasSnapshot(name); })) {
        return false;
    }
    for (const auto& [parameter, initial] : m_definition.Parameters) {
        // The present blend becomes the new start, so a transition can interrupt another without a
        // jump. It must be read before m_to and the timing change.
        m_from[parameter] = Blended(parameter);
        m_to[parameter] = 0;
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            // Weights of 1 and 3 on levels of -20 and 0 give -5. A snapshot that omits the
            // parameter counts with its initial value.
            m_to[parameter] +=
                LevelOr(m_definition.Snapshots.at(snapshots[i]), parameter, initial) * weights[i] / total;
        }
    }
    m_elapsed = 0;
    m_duration = seconds;
    return true;
}

void AudioMixer::Advance(float seconds) {
    m_elapsed += seconds;
}

float AudioMixer::Blended(const std::string& name) const {
    // A duration of 0 or less goes straight to the end level.
    return Lerp(m_from.at(name), m_to.at(name), m_duration > 0 ? m_elapsed / m_duration : 1);
}

void AudioPresetMixer::Add(const std::string& name) {
    if (!m_presets.contains(name)) {
        Log::Warning("There is no audio preset named '{}'.", name);
    } else if (!Contains(name)) {
        // A preset is listed once however often it is added, so its levels are not applied twice
        // and one Remove ends it.
        m_active.push_back(name);
    }
}

bool AudioPresetMixer::Contains(const std::string& name) const {
    return std::ranges::find(m_active, name) != m_active.end();
}

float AudioPresetMixer::GainOf(const std::string& bus) const {
    float gain = 1;
    for (const std::string& name : m_active) {
        // Two active presets that both set a bus to 0.5 give 0.25. The lookup cannot fail, since
        // Add admits known names only.
        gain *= LevelOr(m_presets.at(name), bus, 1);
    }
    return gain;
}

} // namespace tussel
