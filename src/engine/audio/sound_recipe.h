#pragma once

/// Sounds are not recorded but synthesised from these recipes. An effect is a few tones; a tune is tracks of notes.

#include "base/fields.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tussel {

class JsonReader;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
TUSSEL_ENUM_NAMES(Wave, Sine, Triangle, Square, Saw, Noise)

enum class FilterKind { None, Low, Band, High };
TUSSEL_ENUM_NAMES(FilterKind, None, Low, Band, High)

/// One oscillator through one filter and one envelope.
struct Tone {
    Wave Shape = Wave::Sine;
    /// Hertz at the start and at the end, gliding between them. In an instrument, multiples of the note's pitch.
    std::array<float, 2> Pitch{1, 1};
    float Gain = 0.5f;
    float Start = 0;
    /// Seconds. In an instrument, 0 lasts as long as the note.
    float Length = 0;
    float Attack = 0.003f;
    /// How fast it dies away: 0 holds its level to the end, 6 is a pluck.
    float Decay = 4;
    FilterKind Filter = FilterKind::None;
    std::array<float, 2> Cutoff{1000, 1000};
    float Resonance = 0.7f;
    /// Rate in hertz, and depth as a fraction of the pitch.
    std::array<float, 2> Vibrato{};
    /// Frequency modulation, for bells and metal: the modulator's ratio to the pitch, and its depth.
    std::array<float, 2> Ring{};

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(Tone, Shape, Pitch, Gain, Start, Length, Attack, Decay, Filter, Cutoff, Resonance, Vibrato, Ring)

struct Note {
    int Step = 0;
    int Steps = 1;
    float Hertz = 1;
};

/// Written as one word a step: a note ("C4", "F#3", "Bb2"), a chord ("C4+E4"), a drum hit ("x"), a rest (".") or
/// the last note held on ("-"). Bar lines ("|") are only for the eye.
struct Pattern {
    std::vector<Note> Notes;
    int Steps = 0;
};

struct Track {
    std::string Instrument;
    /// Repeats until the longest track has ended.
    Pattern Notes;
    float Gain = 1;
};
TUSSEL_FIELDS(Track, Instrument, Notes, Gain)

struct SoundRecipe {
    /// Takes the tones and tracks of another event, to be played at this one's speed and gain.
    std::optional<std::string> Like;
    std::vector<Tone> Tones;
    std::vector<Track> Tracks;
    float StepsPerMinute = 480;
    float Gain = 1;
    float Speed = 1;
    /// Each playing differs in speed by up to this fraction, so that a repeated sound does not drone.
    float Variation = 0;
    /// Delay in seconds, and how much comes back.
    std::array<float, 2> Echo{};
    bool Loop = false;
    /// The speed that each named switch sets.
    std::map<std::string, float> Switches;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(SoundRecipe, Like, Tones, Tracks, StepsPerMinute, Gain, Speed, Variation, Echo, Loop, Switches)

using Instruments = std::map<std::string, std::vector<Tone>>;

} // namespace tussel
