#pragma once

/// The channel by which the backend's balance numbers reach the specs. SetConfig changes a spec in place, so it runs
/// before a match starts, and with the same values on every device of that match.

#include "base/fields.h"
#include "lockstep/math/fixed.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace tussel {

struct AttackDefenseConfig {
    int Attack = 0;
    /// Counts as health.
    int Defense = 0;
};
TUSSEL_FIELDS(AttackDefenseConfig, Attack, Defense)

struct AttackMultipliersConfig {
    Fixed Multiplier1;
    Fixed Multiplier2;
    Fixed Multiplier3;
    Fixed Multiplier4;
};
TUSSEL_FIELDS(AttackMultipliersConfig, Multiplier1, Multiplier2, Multiplier3, Multiplier4)

/// Tables start at level 1, and a level beyond either end takes the nearest row. Null for an empty table.
template <class Row> const Row* RowForLevel(const std::vector<Row>& table, int level) {
    return table.empty() ? nullptr : &table[std::clamp(level, 1, static_cast<int>(table.size())) - 1];
}

template <class T> struct ConfigValue {
    T Value{};
};

/// What a value means. NAME is for messages.
namespace tuning {

#define TUSSEL_TUNING_VALUE(Name, Type)                                                                                \
    struct Name : ConfigValue<Type> {                                                                                  \
        static constexpr std::string_view NAME = #Name;                                                                \
    };

/// A multiplier on the wearer's attack, or an aura's damage a second.
TUSSEL_TUNING_VALUE(Damage, Fixed)
TUSSEL_TUNING_VALUE(Duration, Fixed)
TUSSEL_TUNING_VALUE(Interval, Fixed)
TUSSEL_TUNING_VALUE(Speed, Fixed)
TUSSEL_TUNING_VALUE(DamageInMultiplier, Fixed)
TUSSEL_TUNING_VALUE(DamageOutMultiplier, Fixed)
TUSSEL_TUNING_VALUE(HitStopFrames, int)
TUSSEL_TUNING_VALUE(AttackDefense, std::vector<AttackDefenseConfig>)
TUSSEL_TUNING_VALUE(AttackMultipliers, std::vector<AttackMultipliersConfig>)

#undef TUSSEL_TUNING_VALUE

} // namespace tuning

/// A spec derives from this once for each value that it accepts. The last call wins.
template <class Value> struct IConfigurable {
    virtual ~IConfigurable() = default;
    virtual void SetConfig(const Value& value) = 0;
};

/// A spec that owns other specs, which take the values of the same item.
struct IHasInnerObjects {
    using Callback = std::function<void(std::string_view guid)>;

    virtual ~IHasInnerObjects() = default;
    virtual void EnumerateInnerObjects(const Callback& callback) const = 0;
};

} // namespace tussel
