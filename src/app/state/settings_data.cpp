/*
 * Keeps the settings as one JSON object in memory and rewrites the whole file on each change.
 * Reads go through Convert, which turns a stored value into the requested type or gives nothing,
 * and then Get returns the fallback. Changes go through SaveChange and Save to
 * TransactionalFileWrite, which leaves the replaced file as ".bak". Load takes the first readable
 * one of the file, ".bak" and ".bak2"; the last is written by BackupData alone.
 */
#include "app/state/settings_data.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tussel {
namespace {

using Texts = std::vector<std::string>;

std::optional<double> NumberOf(const Json& value) {
    if (value.IsBool()) {
        return value.AsBool() ? 1 : 0;
    }
    if (value.IsString()) {
        return ParseNumber<double>(Trim(value.AsString()));
    }
    return value.IsNumber() ? std::optional(value.AsDouble()) : std::nullopt;
}

template <class Number> std::optional<Number> IfInRange(std::optional<double> number) {
    using Limits = std::numeric_limits<Number>;
    // Both comparisons are false for NaN, so it gives nothing. Casting a double that int cannot
    // hold would be undefined, so 3000000000 gives nothing either.
    const bool fits = number && *number >= Limits::lowest() && *number <= Limits::max();
    return fits ? std::optional(static_cast<Number>(*number)) : std::nullopt;
}

/// How a warning names what was asked for.
template <class T> constexpr std::string_view KIND = "";
template <> constexpr std::string_view KIND<bool> = "a boolean";
template <> constexpr std::string_view KIND<int> = "a whole number";
template <> constexpr std::string_view KIND<float> = "a number";
template <> constexpr std::string_view KIND<std::string> = "a text";
template <> constexpr std::string_view KIND<Texts> = "a list of texts";

template <class T> std::optional<T> Convert(const Json& value);

template <> std::optional<bool> Convert(const Json& value) {
    if (value.IsString()) {
        const std::string word = ToLowerAscii(Trim(value.AsString()));
        // The text " TRUE " reads as true, but the text "1" counts as unreadable, although the
        // number 1 reads as true.
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    }
    const auto number = NumberOf(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

template <> std::optional<int> Convert(const Json& value) {
    // The default rounding mode sends ties to the even neighbour.
    const auto number = NumberOf(value);
    // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and still fits.
    return IfInRange<int>(number ? std::optional(std::nearbyint(*number)) : std::nullopt);
}

template <> std::optional<float> Convert(const Json& value) {
    return IfInRange<float>(NumberOf(value));
}

template <> std::optional<std::string> Convert(const Json& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsBool()) {
        // Convert<bool> ignores case, so these texts can be read back as booleans.
        return value.AsBool() ? "True" : "False";
    }
    return value.IsNumber() ? std::optional(value.Dump()) : std::nullopt;
}

template <> std::optional<Texts> Convert(const Json& value) {
    // One element of another kind rejects the whole list. An empty array passes and gives an empty
    // list, not the fallback.
    if (!value.IsArray() || !std::ranges::all_of(value.AsArray(), &Json::IsString)) {
        return std::nullopt;
    }
    Texts texts;
    std::ranges::transform(value.AsArray(), std::back_inserter(texts), &Json::AsString);
    return texts;
}

} // namespace

template <class T> T SettingsData::Get(std::string_view key, const T& fallback) const {
    const Json* stored = m_data.Find(key);
    // A stored null counts as absent, without the warning below.
    if (!stored || stored->IsNull()) {
        return fallback;
    }
    if (auto converted = Convert<T>(*stored)) {
        return std::move(*converted);
    }
    // Thrown, it would stop whatever reads it at every start, and only a new install would mend that.
    Log::Warning("The setting \"{}\" cannot be read as {}, so it counts as absent.", key, KIND<T>);
    return fallback;
}

// The template's body is in this source file, so a further type needs a line here as well as its
// own Convert and KIND.
template bool SettingsData::Get(std::string_view, const bool&) const;
template int SettingsData::Get(std::string_view, const int&) const;
template float SettingsData::Get(std::string_view, const float&) const;
template std::string SettingsData::Get(std::string_view, const std::string&) const;
template Texts SettingsData::Get(std::string_view, const Texts&) const;

void SettingsData::SetValue(std::string_view key, Json value) {
    m_data[key] = std::move(value);
    SaveChange();
}

int SettingsData::AddToInt(std::string_view key, int delta, int minValue, int maxValue) {
    // The sum is made in 64 bits, so 2147483647 plus 1 is clamped and does not overflow. With 3
    // stored, a delta of -5 and a minimum of 0 store 0. minValue must not exceed maxValue.
    const int sum = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Get(key, 0)} + delta, minValue, maxValue));
    SetValue(key, sum);
    return sum;
}

void SettingsData::DeleteKey(std::string_view key) {
    m_data.Erase(key);
    SaveChange();
}

void SettingsData::DeleteAll() {
    m_data = Json::Object{};
    SaveChange();
}

// Twice, so that the backup, which is the file that was replaced, holds the new values too.
bool SettingsData::Save() {
    const std::string text = m_data.DumpIndented();
    if (TransactionalFileWrite(text)) {
        // Memory takes over the text just written. After a failed first write it stays as it is,
        // and the second attempt alone decides the result.
        LoadJson(text);
    }
    return TransactionalFileWrite(text);
}

void SettingsData::Load() {
    // A write that a kill cut short leaves a draft of its own, which nothing else would remove.
    for (const char* suffix : {".tmp", ".bak2"}) {
        RemoveDraftsOf(FileName + suffix);
    }
    constexpr std::pair<const char*, LogLevel> COPIES[] = {
        {"", LogLevel::Warning}, {".bak", LogLevel::Warning}, {".bak2", LogLevel::Error}};
    for (const auto& [suffix, failureLevel] : COPIES) {
        const Path copy = FileName + suffix;
        try {
            if (std::filesystem::exists(copy)) {
                // A copy that fails to parse leaves m_data as it was, and the loop goes on to the
                // next.
                LoadJson(ReadFile(copy));
                return;
            }
        } catch (const std::runtime_error& failure) {
            Log::Write(failureLevel, fmt::format("{}: {}", copy.string(), failure.what()));
        }
    }
}

void SettingsData::LoadJson(std::string_view text) {
    m_data = Json::Parse(text).AsObject();
}

void SettingsData::BackupData() const {
    try {
        // An empty file is skipped, so that it cannot replace an earlier backup that has content.
        if (std::filesystem::exists(FileName) && !std::filesystem::is_empty(FileName)) {
            WriteFile(FileName + ".bak2", ReadFile(FileName));
        }
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
    }
}

void SettingsData::SaveChange() {
    // Cleared only by a write that succeeds, so it stays set when both attempts in Save fail.
    m_changedSinceSave = true;
    Save();
}

bool SettingsData::TransactionalFileWrite(const std::string& text) {
    const Path temporary = FileName + ".tmp";
    try {
        // The draft is written before the current file is touched, so a failure here leaves that
        // file as it was.
        WriteFile(temporary, text);
        // Killed between these two, the game finds no file and loads the backup, which holds the old values.
        if (std::filesystem::exists(FileName)) {
            std::filesystem::rename(FileName, FileName + ".bak");
        }
        std::filesystem::rename(temporary, FileName);
    } catch (const std::runtime_error& failure) {
        Log::Error("Transactional file write of {} failed! Exception: {}", FileName, failure.what());
        return false;
    }
    m_changedSinceSave = false;
    return true;
}

} // namespace tussel
