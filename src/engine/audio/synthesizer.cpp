/*
 * Renders a sound recipe into 16-bit mono samples. The tones of an effect are mixed first, then
 * the notes of each track, then the echo, and a loop finally has its overhang folded back to its
 * start. Each tone runs an oscillator through an optional filter and an envelope, sample by
 * sample. Work is done in floats that may exceed 1 until the last step brings them into range.
 */
#include "engine/audio/synthesizer.h"

#include "base/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tussel {
namespace {

using Samples = std::vector<float>;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float RATE = SAMPLE_RATE;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * RATE);
}

float Glide(std::array<float, 2> ends, float progress) {
    // Equal times give equal ratios, which the ear hears as an even slide: from 100 to 400,
    // halfway is 200.
    return ends[0] * std::pow(ends[1] / ends[0], progress);
}

/// Rounds off the jump of a saw or square wave, which would otherwise whistle at high pitches.
float SoftenedEdge(float phase, float step) {
    // The correction reaches one sample to either side of the wrap, growing to 1 before it and
    // starting at -1 after it. Subtracted from a saw, it makes both sides meet at 0.
    if (phase < step) {
        return -std::pow(1 - phase / step, 2.0f);
    }
    return phase > 1 - step ? std::pow((phase - 1) / step + 1, 2.0f) : 0;
}

float Oscillate(Wave shape, float phase, float step, Random& noise) {
    switch (shape) {
    case Wave::Sine: return std::sin(2 * PI * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Saw: return 2 * phase - 1 - SoftenedEdge(phase, step);
    case Wave::Square:
        // A square jumps twice a cycle: up at phase 0 and down at 0.5. The half-cycle shift lines
        // up the second correction, with the opposite sign.
        return (phase < 0.5f ? 1.0f : -1.0f) + SoftenedEdge(phase, step) -
               SoftenedEdge(std::fmod(phase + 0.5f, 1.0f), step);
    case Wave::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    float Apply(const Tone& tone, float input, float progress) {
        // The tangent grows without bound at half the sample rate, so the cutoff is held just
        // below it.
        const float gain = std::tan(PI * std::min(Glide(tone.Cutoff, progress) / RATE, 0.49f));
        const float damping = 1 / tone.Resonance;
        const float high = (input - (damping + gain) * m_band - m_low) / (1 + gain * (damping + gain));
        const float band = gain * high + m_band;
        const float low = gain * band + m_low;
        // These two values carry over to the next sample, so a filter serves a single tone and its
        // samples must come in order.
        m_band = band + gain * high;
        m_low = low + gain * band;
        // Scaling by the damping keeps the band's peak at the same level whatever the resonance.
        return tone.Filter == FilterKind::Low ? low : tone.Filter == FilterKind::High ? high : band * damping;
    }

private:
    float m_band = 0;
    float m_low = 0;
};

float Envelope(const Tone& tone, float time, float length) {
    constexpr float RELEASE = 0.02f;
    // The level rises over Attack, falls to 0 within the last 0.02 seconds to avoid a click, and
    // decays in proportion to the length: with Decay 4 it is at exp(-2), about 0.14, halfway
    // through.
    return std::min({time / tone.Attack, (length - time) / RELEASE, 1.0f}) * std::exp(-tone.Decay * time / length);
}

void MixInto(Samples& mix, std::size_t at, const Samples& part, float gain) {
    // The mix grows if the part reaches past its end, but does not shrink.
    mix.resize(std::max(mix.size(), at + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) {
        mix[at + i] += part[i] * gain;
    }
}

Samples RenderTone(const Tone& tone, float hertz, float length) {
    Samples samples(SampleCount(length));
    Random noise(samples.size());
    Filter filter;
    float phase = 0;
    float ringPhase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / RATE;
        const float progress = time / length;
        const float envelope = Envelope(tone, time, length);
        const float wobble = 1 + tone.Vibrato[1] * std::sin(2 * PI * tone.Vibrato[0] * time);
        const float step = hertz * Glide(tone.Pitch, progress) * wobble / RATE;
        // The phase is summed up step by step, so a changing pitch bends the wave without breaking
        // it.
        phase = std::fmod(phase + step, 1.0f);
        ringPhase = std::fmod(ringPhase + step * tone.Ring[0], 1.0f);
        const float rung = phase + tone.Ring[1] * envelope * std::sin(2 * PI * ringPhase);
        // Modulation can push the phase below 0 or above 1; taking off the floor brings it back
        // into the range that Oscillate expects.
        const float raw = Oscillate(tone.Shape, rung - std::floor(rung), step, noise);
        samples[i] = envelope * (tone.Filter == FilterKind::None ? raw : filter.Apply(tone, raw, progress));
    }
    return samples;
}

Samples RenderTones(const std::vector<Tone>& tones, float hertz, float noteLength) {
    Samples mix;
    for (const Tone& tone : tones) {
        MixInto(mix, SampleCount(tone.Start), RenderTone(tone, hertz, tone.Length > 0 ? tone.Length : noteLength),
                tone.Gain);
    }
    return mix;
}

void MixTrack(Samples& mix, const Track& track, const std::vector<Tone>& instrument, int steps, float stepLength) {
    // Repeated notes of equal pitch and length are rendered once and then mixed in again.
    std::map<std::pair<float, int>, Samples> rendered;
    for (int repeat = 0; repeat < steps; repeat += track.Notes.Steps) {
        for (const Note& note : track.Notes.Notes) {
            Samples& sound = rendered[{note.Hertz, note.Steps}];
            if (sound.empty()) {
                sound = RenderTones(instrument, note.Hertz, static_cast<float>(note.Steps) * stepLength);
            }
            // A pattern of 4 steps in a tune of 10 starts at 0, 4 and 8, and its last two steps
            // are left out. A note that starts in time may still ring past the end.
            if (const int step = repeat + note.Step; step < steps) {
                MixInto(mix, SampleCount(static_cast<float>(step) * stepLength), sound, track.Gain);
            }
        }
    }
}

void AddEcho(Samples& mix, std::size_t delay, float feedback) {
    constexpr std::size_t AUDIBLE_REPEATS = 5;
    mix.resize(mix.size() + delay * AUDIBLE_REPEATS);
    // Going forwards in place lets echoes echo again: a feedback of 0.5 gives 0.5, 0.25, 0.125 and
    // so on. A delay of 0 would add each sample to itself, so it is skipped.
    for (std::size_t i = delay; delay > 0 && i < mix.size(); ++i) {
        mix[i] += mix[i - delay] * feedback;
    }
}

void FoldIntoLoop(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) {
        // With a length of 1000, sample 1200 is added to 200 and sample 2300 to 300, so tails
        // sound on across the seam.
        mix[i % length] += mix[i];
    }
    mix.resize(length);
}

} // namespace

std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe, const Instruments& instruments) {
    const float stepLength = 60 / recipe.StepsPerMinute;
    int steps = 0;
    for (const Track& track : recipe.Tracks) {
        steps = std::max(steps, track.Notes.Steps);
    }

    Samples mix = RenderTones(recipe.Tones, 1, 0);
    // Taken before tracks and echo are mixed in, so that their tails do not lengthen the loop. At
    // 480 steps a minute, 16 steps last 2 seconds.
    const std::size_t length = std::max(mix.size(), SampleCount(static_cast<float>(steps) * stepLength));
    for (const Track& track : recipe.Tracks) {
        MixTrack(mix, track, instruments.at(track.Instrument), steps, stepLength);
    }
    AddEcho(mix, SampleCount(recipe.Echo[0]), recipe.Echo[1]);
    if (recipe.Loop && length > 0) {
        FoldIntoLoop(mix, length);
    }

    // The hyperbolic tangent rounds off peaks that would otherwise clip.
    std::vector<std::int16_t> samples(mix.size());
    // A peak of 1 comes out at about 0.76 of full scale, and no sum, however loud, goes beyond
    // full scale.
    std::ranges::transform(mix, samples.begin(),
                           [](float sample) { return static_cast<std::int16_t>(std::tanh(sample) * INT16_MAX); });
    return samples;
}

} // namespace tussel
