/*
 * Spreads the backend's statistics over the specs of the catalog's items. ParseJSON indexes the
 * rows in Tables once and then runs Configure for each entry. Configure sets the display name,
 * gathers the item's spec and those nested in it as Targets, and offers them each value; a spec
 * takes a value by implementing IConfigurable for it. Targets logs values that nobody takes and
 * takers that get no value, while an exception ends only the entry that it came from.
 */
#include "match/specs/item_stats_parser.h"

#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/unicode.h"
#include "menus/catalog/item_catalog.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/content/sim_content.h"

#include <fmt/format.h>

namespace tussel::ItemStatsParser {
namespace {

std::string SpecTypeName(const SimAsset& spec) {
    const AssetTypes::Type* type = SimAssetTypes().Find(spec);
    // The Guid stands in for an unregistered type, so that a message can still name the spec.
    return type ? type->Name : spec.Guid;
}

Fixed ToFP(const FixedPoint& fraction) {
    // Both parts become Fixed before the division, so 3/4 gives 0.75 and not an integer 0.
    return Fixed(static_cast<std::int32_t>(fraction.Numerator)) /
           Fixed(static_cast<std::int32_t>(fraction.Denominator));
}

std::optional<Fixed> ToFP(const std::optional<FixedPoint>& fraction) {
    // An absent value stays absent instead of turning into 0, so that SetValue can report it.
    return fraction ? std::optional(ToFP(*fraction)) : std::nullopt;
}

/// The statistics by item. A later record replaces an earlier one with the same key.
struct Tables {
    explicit Tables(const StatsConfigJson& stats) {
        for (const auto& row : stats.ItemNames) {
            DisplayNames[{row.CategoryId, row.SubcategoryId}] = row.InGameName;
        }
        for (const auto& row : stats.SpecialValues) {
            SpecialValues[row.ItemName] = row;
        }
        for (const auto& row : stats.CharacterLevels) {
            AttackDefense[row.ItemName][row.Level] = {row.Attack, row.Defense};
            Multipliers[row.ItemName][row.Level] = {
                Multiplier(row, row.Attack1Multiplier), Multiplier(row, row.Attack2Multiplier),
                Multiplier(row, row.Attack3Multiplier), Multiplier(row, row.Attack4Multiplier)};
        }
        // Weapons and hats fill only AttackDefense. They share that table with the characters, so
        // for one name and level the last list read wins.
        for (const auto* levels : {&stats.WeaponLevels, &stats.HatLevels}) {
            for (const auto& row : *levels) {
                AttackDefense[row.ItemName][row.Level] = {row.Attack, row.Defense};
            }
        }
    }

    static Fixed Multiplier(const StatsConfigJson::CharacterLevel& row, const FixedPoint& fraction) {
        // Tested after the same cast that ToFP makes, so that the check sees the very number that
        // would be divided by.
        if (static_cast<std::int32_t>(fraction.Denominator) == 0) {
            Log::Error("An attack multiplier of \"{}\" at level {} has the denominator 0, and is taken as 1.",
                       row.ItemName, row.Level);
            return Fixed(1);
        }
        return ToFP(fraction);
    }

    // Keyed by the pair of ids, while the other tables go by item name. GetItemVisualName
    // therefore needs the ids from MetaGameConfig in between.
    std::map<ItemType, std::string> DisplayNames;
    NameMap<StatsConfigJson::SpecialValue> SpecialValues;
    // The inner maps are sorted by level, so the rows may arrive in any order.
    NameMap<std::map<int, AttackDefenseConfig>> AttackDefense;
    NameMap<std::map<int, AttackMultipliersConfig>> Multipliers;
};

/// One item's spec together with all the specs inside it: those that its values are offered to.
class Targets {
public:
    // A null root leaves the list empty; each value that is present is then logged as having no
    // object to consume it.
    Targets(std::string item, SimAsset* root) : m_item(std::move(item)) { AddObject(root, {}); }

    // Offers one value to every gathered spec. Takers are collected even when the value is absent,
    // because ReportMissing needs them: with no Damage and two specs that accept it, two errors
    // are logged and nothing is set.
    template <class Value> void SetValue(const std::optional<decltype(Value::Value)>& value) const {
        std::vector<SimAsset*> consumers;
        for (SimAsset* spec : m_specs) {
            if (auto* consumer = dynamic_cast<IConfigurable<Value>*>(spec)) {
                consumers.push_back(spec);
                if (value) {
                    consumer->SetConfig(Value{{*value}});
                }
            }
        }
        value ? ReportConsumers(Value::NAME, consumers) : ReportMissing(Value::NAME, consumers);
    }

    /// Does nothing when the item has no rows.
    template <class Value, class Row> void SetArrayValue(const NameMap<std::map<int, Row>>& tables) const {
        // An item without rows must not reach SetValue as an absent value, or its takers would be
        // reported. The rows are packed in ascending order of level, so levels 1, 2 and 4 end up
        // at positions 0, 1 and 2.
        if (const auto table = tables.find(m_item); table != tables.end()) {
            std::vector<Row> rows;
            for (const auto& [level, row] : table->second) {
                rows.push_back(row);
            }
            SetValue<Value>(rows);
        }
    }

private:
    void AddObject(SimAsset* spec, std::vector<SimAsset*> outer) {
        if (!spec) {
            return;
        }
        // `outer` is passed by value and holds just the path from the root, so only a true cycle
        // is refused. If A holds B and C, and both hold D, then D is listed twice and counts as
        // two consumers.
        if (std::ranges::find(outer, spec) != outer.end()) {
            Log::Error("The spec \"{}\" is inside itself (item \"{}\").", spec->Guid, m_item);
            return;
        }
        m_specs.push_back(spec);
        outer.push_back(spec);
        if (const auto* owner = dynamic_cast<const IHasInnerObjects*>(spec)) {
            owner->EnumerateInnerObjects([&](std::string_view guid) { AddObject(AssetResolver::Find(guid), outer); });
        }
    }

    static std::string TypeNames(const std::vector<SimAsset*>& specs, std::string_view quote) {
        std::vector<std::string> names;
        names.reserve(specs.size());
        for (const SimAsset* spec : specs) {
            names.push_back(fmt::format("{0}{1}{0}", quote, SpecTypeName(*spec)));
        }
        return fmt::format("{}", fmt::join(names, ", "));
    }

    void ReportMissing(std::string_view value, const std::vector<SimAsset*>& consumers) const {
        for (const SimAsset* spec : consumers) {
            Log::Error("There is no corresponding value in the config for \"{}\" needed by \"{}\" (item \"{}\").",
                       value, SpecTypeName(*spec), m_item);
        }
    }

    void ReportConsumers(std::string_view value, const std::vector<SimAsset*>& consumers) const {
        const std::string what = fmt::format("\"{}\" (item \"{}\")", value, m_item);
        // Exactly one taker is the normal case and logs nothing. Several get a mere warning, since
        // all of them have been given the value by now. With no taker, the wording depends on
        // whether the item has no spec, one or more.
        if (consumers.size() > 1) {
            Log::Warning("Config value {} was consumed by more than one object: {}.", what, TypeNames(consumers, ""));
        } else if (m_specs.empty()) {
            Log::Error("There are no objects that consume config value for {}.", what);
        } else if (consumers.empty() && m_specs.size() == 1) {
            Log::Error("Object {} does not accept value for {}.", TypeNames(m_specs, "\""), what);
        } else if (consumers.empty()) {
            Log::Error("None of objects [{}] accept value for {}.", TypeNames(m_specs, "\""), what);
        }
    }

    std::string m_item;
    std::vector<SimAsset*> m_specs;
};

// Both failures throw. Configure calls this before it touches the spec, so an item without a name
// gets no statistics either.
std::string GetItemVisualName(const Tables& tables, const std::string& item) {
    const auto& ids = MetaGameConfig::Instance().Ids();
    const auto id = ids.find(item);
    if (id == ids.end()) {
        throw std::runtime_error(fmt::format("Item was not found in configs: \"{}\".", item));
    }
    const auto name = tables.DisplayNames.find(id->second);
    if (name == tables.DisplayNames.end()) {
        throw std::runtime_error(
            fmt::format("Missing visual name for item \"{}_{}\".", id->second.categoryId, id->second.subCategoryId));
    }
    return name->second;
}

void ApplySpecialValues(const Targets& targets, const StatsConfigJson::SpecialValue& values) {
    targets.SetValue<tuning::Damage>(ToFP(values.Damage));
    targets.SetValue<tuning::Duration>(ToFP(values.Duration));
    // The one value here that is not a fraction, so it goes in unconverted.
    targets.SetValue<tuning::HitStopFrames>(values.HitStopFrames);
    targets.SetValue<tuning::DamageInMultiplier>(ToFP(values.DamageInMultiplier));
    targets.SetValue<tuning::DamageOutMultiplier>(ToFP(values.DamageOutMultiplier));
    targets.SetValue<tuning::Interval>(ToFP(values.Interval));
    targets.SetValue<tuning::Speed>(ToFP(values.Speed));
}

void Configure(const Tables& tables, const DataObject& entry, SimAsset* spec) {
    Log::Guarded("the item statistics", [&] {
        const std::string item = entry.GetInventoryId();
        ItemCatalog::Current().SetVisualName(entry, ToUpper(GetItemVisualName(tables, item)));
        // For a null spec the cast gives null as well, and the step is skipped.
        if (auto* character = dynamic_cast<CharacterSpec*>(spec)) {
            character->CharacterId = item;
        }
        const Targets targets(item, spec);
        const auto special = tables.SpecialValues.find(item);
        // An item without a row is given an empty record rather than passed over, so that specs
        // which want one of these values are still reported.
        ApplySpecialValues(targets,
                           special == tables.SpecialValues.end() ? StatsConfigJson::SpecialValue{} : special->second);
        targets.SetArrayValue<tuning::AttackDefense>(tables.AttackDefense);
        targets.SetArrayValue<tuning::AttackMultipliers>(tables.Multipliers);
    });
}

} // namespace

void ParseJSON(const StatsConfigJson& stats) {
    const Tables tables(stats);
    const ItemCatalog& catalog = ItemCatalog::Current();
    for (const CharacterVisualData& character : catalog.Characters()) {
        // Client-only characters are passed over entirely: they get neither a name nor statistics
        // here.
        if (!character.ClientOnlyObject) {
            Configure(tables, character, character.CharacterSpec.AssetObject());
        }
    }
    for (const WeaponData* weapon : catalog.Weapons()) {
        Configure(tables, *weapon, weapon->WeaponSpec.AssetObject());
    }
    for (const HatData* hat : catalog.Hats()) {
        Configure(tables, *hat, hat->HatSpec.AssetObject());
    }
}

} // namespace tussel::ItemStatsParser
