/*
 * Reads the configuration in two steps. Check first walks the lists named in NEEDED_LISTS and
 * refuses those of the wrong shape, then ReadJson fills the structures. Times of day have a codec
 * of their own, which relies on TimeOfDay::Parse.
 */
#include "backend/protocol/config_json.h"

#include "base/json_mapping.h"
#include "base/text.h"

#include <fmt/core.h>

namespace tussel {

template <> struct JsonCodec<TimeOfDay> {
    static void Read(const JsonReader& reader, TimeOfDay& value) {
        const auto time = TimeOfDay::Parse(reader.String());
        if (!time) {
            reader.Fail("expected hh:mm:ss");
        }
        value = *time;
    }
    // 45296 seconds become 12, 34 and 56, written "12:34:56". A fraction of a second is cut off.
    static Json Write(TimeOfDay value, JsonDialect) {
        const auto seconds = static_cast<int>(value.SinceMidnight.count());
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
};

namespace {

/// A list that the client's lookups are built from. It may be left out, but not be null.
struct NeededList {
    /// Empty for a list at the top of the document.
    std::string_view Section;
    std::string_view Name;
    /// The member that every entry must have, if any.
    std::string_view Key;
};

// A new list that lookups depend on belongs here, with the names spelled as in the document.
constexpr NeededList NEEDED_LISTS[] = {
    {"", "Categories", ""},
    {"", "Items", "ItemName"},
    {"GachaConfig", "TierContents", "ItemName"},
    {"RewardsConfig", "PlayerTiers", ""},
    {"RewardsConfig", "GameModeUnlocks", "GameMode"},
    {"RewardsConfig", "GameModeKeyCaps", "GameMode"},
    {"RewardsConfig", "GachaPrices", ""},
    {"RewardsConfig", "GameModeRotations", ""},
    {"StatsConfig", "CharacterLevels", "ItemName"},
    {"StatsConfig", "WeaponLevels", "ItemName"},
    {"StatsConfig", "HatLevels", "ItemName"},
};

// A missing section or list counts as zero entries and passes. A list that is present must be an
// array of objects, each with a text under Key if one is given.
void Check(const JsonReader& document, const NeededList& needed) {
    const auto section = needed.Section.empty() ? document : document.FindMember(needed.Section);
    const auto list = section ? section->FindMember(needed.Name) : std::nullopt;
    const std::size_t count = list ? list->Array().size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const JsonReader entry = list->Element(i);
        entry.Object();
        if (!needed.Key.empty()) {
            entry.Member(needed.Key).String();
        }
    }
}

} // namespace

std::optional<TimeOfDay> TimeOfDay::Parse(std::string_view text) {
    const auto fields = Split(text, ':');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    const auto hours = ParseNumber<unsigned>(fields[0]);
    const auto minutes = ParseNumber<unsigned>(fields[1]);
    const auto seconds = ParseNumber<double>(fields[2]);
    // The upper limits are exclusive, so "24:00:00" is refused, while "23:59:59.5" gives 86399.5
    // seconds. A NaN fails both comparisons of the seconds.
    const bool valid = hours && *hours < 24 && minutes && *minutes < 60 && seconds && *seconds >= 0 && *seconds < 60;
    return valid ? std::optional(TimeOfDay{Seconds(*hours * 3600 + *minutes * 60 + *seconds)}) : std::nullopt;
}

ConfigJson ConfigJson::Read(const JsonReader& document) {
    for (const NeededList& needed : NEEDED_LISTS) {
        Check(document, needed);
    }
    return ReadJson<ConfigJson>(document);
}

Json ConfigJson::Write() const {
    return ToJson(*this);
}

} // namespace tussel
