#pragma once

/// The ids and names that client and backend agree on, whatever the configuration document says.

#include "backend/protocol/values.h"

#include <array>

namespace tussel {

inline constexpr std::int16_t CHARACTER_CATEGORY = 100;
inline constexpr std::int16_t TROPHY_CATEGORY = 500;

/// The keys that open a tier box. They are counted apart from the named items.
inline constexpr ItemType GACHA_KEY_TYPE{501, -1};
inline constexpr std::string_view KEY_GACHA_NAME = "KeyGacha";

/// Each character has its own trophies; a player's total is their sum.
struct TrophyItemList {
    struct Entry {
        int CategoryId;
        int SubcategoryId;
        std::string_view ItemName;
    };

    static constexpr std::array<Entry, 5> Data{{
        {TROPHY_CATEGORY, 1, "Trophy_Vevaz"},
        {TROPHY_CATEGORY, 2, "Trophy_Dadi"},
        {TROPHY_CATEGORY, 3, "Trophy_Vor"},
        {TROPHY_CATEGORY, 4, "Trophy_Daroro"},
        {TROPHY_CATEGORY, 5, "Trophy_DevuRavov"},
    }};
};

/// The mode that a name in the configuration's schedule stands for.
constexpr std::optional<BattleType> BattleTypeNamed(std::string_view gameMode) {
    if (gameMode == "GameMode_TusselStadium") {
        return BattleType::Zozavuzevud;
    }
    if (gameMode == "GameMode_ZoduvAdiz") {
        return BattleType::Zoduvadiz;
    }
    if (gameMode == "GameMode_ZezoveDoru") {
        return BattleType::Zezovedoru;
    }
    return std::nullopt;
}

} // namespace tussel
