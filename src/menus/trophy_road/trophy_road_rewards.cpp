/*
 * Turns the configured road steps into the list of rewards that the page draws. Each step's item
 * category decides the kind of reward and how its id is cut from the item's name, while a running
 * league number supplies the ids of boxes and leagues. Steps must therefore be walked in road
 * order.
 */
#include "menus/trophy_road/trophy_road_rewards.h"

#include "backend/config/tussel_game_config.h"
#include "base/log.h"
#include "menus/catalog/inventory_helpers.h"

namespace tussel::TrophyRoadRewards {
namespace {

constexpr std::int16_t ROAD_TOKEN_CATEGORY = 800;

std::string WithoutPrefix(std::string_view name, std::string_view prefix) {
    return std::string(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

std::string WithoutPoint(std::string name) {
    // The search resumes at the cut, so every further occurrence goes too: HatPoint_3 becomes
    // Hat_3.
    for (auto at = name.find("Point"); at != std::string::npos; at = name.find("Point", at)) {
        name.erase(at, 5);
    }
    return name;
}

// A token without a configured name counts as not held.
bool TokenHeld(const TusselGameConfig& config, int stepId) {
    const auto name = config.GetItemName({ROAD_TOKEN_CATEGORY, static_cast<std::int16_t>(stepId)});
    return name && config.GetItemCount(*name) > 0;
}

struct Gift {
    RewardType Type;
    std::string UniqueId;
};

/// Null for a category that the road cannot show. `league` is the tier reached by the steps so far.
std::optional<Gift> GiftOf(std::string_view name, int category, int& league) {
    switch (category) {
    case 100: return Gift{RewardType::Character, WithoutPrefix(name, "Character_")};
    case 101: return Gift{RewardType::Character, WithoutPrefix(name, "CharacterPoint_")};
    case 200:
    case 202: return Gift{RewardType::Item, std::string(name)};
    case 201:
    case 203: return Gift{RewardType::Item, WithoutPoint(std::string(name))};
    // A box takes the league reached so far: after one league step that is 2, so its id is "2".
    case 300: return Gift{RewardType::Chest, std::to_string(league)};
    case 400:
    case 401:
    case 500:
    case 501:
    case 700:
    case 800: return Gift{RewardType::Other, {}};
    // Raised before use, so the first league step yields "2"; league 1 is the road's start.
    case 600: return Gift{RewardType::League, std::to_string(++league)};
    case 900: return Gift{RewardType::GameMode, WithoutPrefix(name, "GameMode_")};
    default: return std::nullopt;
    }
}

} // namespace

std::vector<Reward> GetRewards(const TusselGameConfig& config) {
    const std::int64_t trophies = InventoryHelpers::GetTotalTrophyCount(config);
    int league = 1;
    // The starting league needs no trophies, has no step id and counts as claimed.
    std::vector<Reward> rewards{{RewardType::League, 0, -1, "1", true}};
    for (const auto& step : config.TrophyRoadConfig().Steps) {
        const int category = config.GetItemCategoryId(step.ItemName);
        auto gift = GiftOf(step.ItemName, category, league);
        if (!gift) {
            Log::Error("Unexpected item {} in Trophy Road (unknown category ID {})", step.ItemName, category);
            continue;
        }
        // A missing token means claimed only once the step is reached; before that the step is
        // merely unclaimed.
        const bool claimed = trophies >= step.TrophyCount && !TokenHeld(config, step.Id);
        rewards.push_back({gift->Type, step.TrophyCount, step.Id, std::move(gift->UniqueId), claimed});
    }
    return rewards;
}

} // namespace tussel::TrophyRoadRewards
