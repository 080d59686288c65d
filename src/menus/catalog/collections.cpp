// The game-mode, tier and avatar catalogs: each is a list from one file, with a lookup that falls back to its first.

#include "engine/scene/world.h"
#include "menus/catalog/avatar_collection.h"
#include "menus/catalog/catalog_json.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/tier_collection.h"

#include <numeric>

namespace tussel {

TUSSEL_ENUM_NAMES(GameModeData::StatType, Kills, Deaths, DamageDealt, DamageTaken, ArenaCoins, MaxCoinsCollected,
                  CoinsDropped, Goals, ApplesCarriedToHatch, ApplesScoredWithButton)
TUSSEL_FIELDS(GameModeData, ID, Name, Subtitle, ThemeColor, DarkerThemeColor, GameModeImage, Icon, VideoTutorial,
              MapData, LocalTeamScoreIcon, OppositeTeamScoreIcon, ShortModeInstructions, BackgroundMusic, NamesEnabled,
              BotsEnabled, VisibleStats, TeamSizes, Description, BattleType)
TUSSEL_FIELDS(TierData, UniqueId, VisualName, LeagueName, BoxName, Icon, Gradient, GachaBox, BackgroundColor)

namespace {

// An empty list is refused here because the lookups further down count on a first entry:
// FindOrFirst calls front(), and GetAvatar falls back to index 0, without checking.
template <class Entry> std::vector<Entry> LoadList(std::string_view name) {
    auto list = LoadJsonFile<std::vector<Entry>>(CatalogFile(name));
    if (list.empty()) {
        throw JsonError(CatalogFile(name).string() + ": needs at least one entry");
    }
    return list;
}

// Goes through the list in order, so of two entries with the same id the first wins. The result
// refers into the list and lasts no longer than it does.
template <class Entry>
const Entry& FindOrFirst(const std::vector<Entry>& list, std::string Entry::*field, std::string_view id) {
    const auto found = std::ranges::find(list, id, field);
    return found == list.end() ? list.front() : *found;
}

} // namespace

// Team sizes of {3, 3} give 6; an empty list gives 0.
int GameModeData::PlayerCount() const {
    return std::accumulate(TeamSizes.begin(), TeamSizes.end(), 0);
}

GameModeCollection::GameModeCollection() : m_gameModes(LoadList<GameModeData>("game_modes.json")) {}

const GameModeCollection& GameModeCollection::Current() {
    return WorldLocal<GameModeCollection>();
}

const GameModeData& GameModeCollection::GetGameMode(std::string_view uid) const {
    return FindOrFirst(m_gameModes, &GameModeData::ID, uid);
}

// There is no fallback as in GetGameMode, so callers have to check for null. When modes share a
// type, their order in the list decides.
const GameModeData* GameModeCollection::FindByBattleType(BattleType type) const {
    const auto found = std::ranges::find(m_gameModes, type, &GameModeData::BattleType);
    return found == m_gameModes.end() ? nullptr : &*found;
}

TierCollection::TierCollection() : m_tiers(LoadList<TierData>("tiers.json")) {}

const TierCollection& TierCollection::Current() {
    return WorldLocal<TierCollection>();
}

const TierData& TierCollection::GetTier(std::string_view uid) const {
    return FindOrFirst(m_tiers, &TierData::UniqueId, uid);
}

// An index outside the list goes to the nearer end: with 10 tiers, -1 gives tier 0 and 12 gives
// tier 9. With no tiers the upper bound would be -1, below the lower one, which std::clamp does
// not allow; LoadList rules that out.
const TierData& TierCollection::AtIndex(int index) const {
    return m_tiers[std::clamp(index, 0, static_cast<int>(m_tiers.size()) - 1)];
}

AvatarCollection::AvatarCollection() : m_avatars(LoadList<Sprite>("avatars.json")) {}

const AvatarCollection& AvatarCollection::Current() {
    return WorldLocal<AvatarCollection>();
}

// With 8 avatars, 7 gives the last one, while 8 and -1 both give the first. An index past the end
// does not stop at the last entry, as it does in TierCollection::AtIndex.
const Sprite& AvatarCollection::GetAvatar(int index) const {
    return m_avatars[index >= 0 && index < std::ssize(m_avatars) ? index : 0];
}

} // namespace tussel
