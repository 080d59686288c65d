/*
 * Reads the sound project from JSON and checks it before anything is played. Load takes buses,
 * mixers, presets and instruments from the project file first, because the events read afterwards
 * are checked against those instruments. Note patterns are parsed from a compact text into steps
 * and frequencies. The Validate methods turn down values that the synthesizer could not divide by
 * or that would leave a sound without length.
 */
#include "engine/audio/sound_project.h"

#include "base/json_file.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>

namespace tussel {
namespace {

std::optional<float> NoteHertz(std::string_view name) {
    // A letter's place in this string is its semitone within the octave; the dots stand for the
    // black keys, which is why a dot is refused as a name below. A is at 9, so A4 is semitone 57.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    constexpr int CONCERT_A = 4 * 12 + 9;
    if (name == "x") {
        // At 1 hertz the pitch multiples of a drum's tones act as plain hertz.
        return 1;
    }
    if (name.size() < 2 || name[0] == '.' || !Contains(SCALE, name.substr(0, 1))) {
        return std::nullopt;
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = ParseNumber<std::uint8_t>(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) {
        return std::nullopt;
    }
    // For "Bb2" this is 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 and gives about 116.5
    // hertz.
    const int semitone = *octave * 12 + static_cast<int>(SCALE.find(name[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - CONCERT_A) / 12);
}

void HoldLastNotes(Pattern& pattern) {
    for (Note& note : pattern.Notes) {
        // Only notes that reach up to the current step grow, so all notes of a chord are held
        // together. In "C4 - . -" the first dash makes C4 two steps long, and the second finds
        // nothing to hold because of the rest.
        note.Steps += note.Step + note.Steps == pattern.Steps ? 1 : 0;
    }
}

} // namespace

template <> struct JsonCodec<Pattern> {
    static void Read(const JsonReader& reader, Pattern& pattern) {
        for (const std::string_view word : Split(reader.String(), ' ')) {
            if (word.empty() || word == "|") {
                continue;
            }
            if (word == "-") {
                HoldLastNotes(pattern);
            } else if (word != ".") {
                AddChord(reader, word, pattern);
            }
            // This comes after the word is handled, since new notes start at the old count and
            // held notes are compared with it.
            ++pattern.Steps;
        }
    }

    static void AddChord(const JsonReader& reader, std::string_view chord, Pattern& pattern) {
        for (const std::string_view name : Split(chord, '+')) {
            const auto hertz = NoteHertz(name);
            if (!hertz) {
                reader.Fail("\"" + std::string(name) + "\" is not a note");
            }
            pattern.Notes.push_back({.Step = pattern.Steps, .Hertz = *hertz});
        }
    }
};

void Tone::Validate(const JsonReader& reader) const {
    // Pitch and cutoff glide by the ratio of their two ends, so neither end may be 0.
    reader.Require(Pitch[0] > 0 && Pitch[1] > 0, "Pitch", "must be above 0");
    reader.Require(Cutoff[0] > 0 && Cutoff[1] > 0, "Cutoff", "must be above 0");
    reader.Require(Resonance > 0, "Resonance", "must be above 0");
    reader.Require(Attack > 0, "Attack", "must be above 0");
    reader.Require(Start >= 0, "Start", "must not be negative");
    // A length of 0 is allowed here because an instrument's tone may take the length of its note.
    // The recipe's own tones have no note to follow and are checked in SoundRecipe::Validate.
    reader.Require(Length >= 0, "Length", "must not be negative");
}

void SoundRecipe::Validate(const JsonReader& reader) const {
    reader.Require(StepsPerMinute > 0, "StepsPerMinute", "must be above 0");
    reader.Require(Speed > 0, "Speed", "must be above 0");
    reader.Require(Echo[0] >= 0 && std::abs(Echo[1]) < 1, "Echo", "must die away");
    reader.Require(std::ranges::none_of(Tones, [](const Tone& tone) { return tone.Length == 0; }), "Tones",
                   "each needs a length");
    // A track repeats by its number of steps, so 0 steps would never reach the end.
    reader.Require(std::ranges::none_of(Tracks, [](const Track& track) { return track.Notes.Steps == 0; }), "Tracks",
                   "each needs notes");
    reader.Require(Like || !Tones.empty() || !Tracks.empty(), "Tones", "there is nothing to play");
}

namespace {

void AddEvent(SoundProject& project, const std::string& name, const JsonReader& reader) {
    auto recipe = ReadJson<SoundRecipe>(reader);
    if (recipe.Like) {
        const auto model = project.Events.find(*recipe.Like);
        reader.Require(model != project.Events.end(), "Like", "names no earlier event");
        const float speed = recipe.Speed;
        const float gain = recipe.Gain;
        // The model replaces the whole recipe, including echo, loop and switches; only speed and
        // gain are kept and multiplied in. Speed 1.5 on a model with speed 2 gives 3. The model
        // was resolved when it was added, so chains of Like work.
        recipe = model->second;
        recipe.Speed *= speed;
        recipe.Gain *= gain;
    }
    for (const Track& track : recipe.Tracks) {
        reader.Require(project.Instruments.contains(track.Instrument), "Tracks", "no instrument " + track.Instrument);
    }
    if (!project.Events.emplace(name, std::move(recipe)).second) {
        reader.Fail("is defined twice");
    }
}

} // namespace

SoundProject SoundProject::Load(const Path& folder) {
    auto project = LoadJsonFile<SoundProject>(folder / "project.json");
    for (const Path& file : ListFiles(folder / "events", ".json")) {
        const Json json = ParseJsonFile(file);
        const JsonReader events(json, JsonDialect::Content, file.native());
        for (const JsonMember& event : events.Object()) {
            AddEvent(project, event.Name, events.Member(event));
        }
    }
    return project;
}

} // namespace tussel
