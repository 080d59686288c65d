/*
 * Builds the records a device sends for its local slots, by one path for a local match and another
 * for a networked one. Both take a loadout, stamp it with the battle and player ids of the backend
 * client, then add number and team and pair the result with the slot's player index. Nothing is
 * kept here between calls.
 */
#include "match/loading/player_records.h"

#include "backend/meta_game_client.h"
#include "base/log.h"
#include "match/runner/loadout.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/ai_helpers.h"

namespace tussel::PlayerRecords {
namespace {

// The loadout holds pointers into the current catalog, not copies, so it must not be used after
// those catalog items are gone.
Loadout Chosen(const Choice& choice) {
    const ItemCatalog& catalog = ItemCatalog::Current();
    return {&catalog.GetCharacter(choice.CharacterId), &catalog.GetCharacterWeapon(choice.CharacterId, choice.WeaponId),
            &catalog.GetCharacterHat(choice.CharacterId, choice.HatId)};
}

/// The loadout's record, under this device's player and battle.
RuntimePlayer Record(const Loadout& loadout) {
    RuntimePlayer record = loadout.ToRecord();
    record.BattleId = static_cast<std::uint64_t>(MetaGameClient::Instance().BattleId());
    record.PlayerId = MetaGameClient::Instance().PlayerId();
    return record;
}

/// The player's own levels, which local bots share.
void SetLevels(RuntimePlayer& record, const Choice& choice, const Loadout& chosen) {
    // The choice holds the character id without its prefix, while the inventory is asked with it,
    // so it is put back here.
    record.CharacterLevel = InventoryHelpers::GetItemLevel("Character_" + choice.CharacterId);
    // The level is read by the item that was resolved, not by the id in the choice. When the
    // character lacks the chosen weapon, the level is thus that of the weapon really played.
    record.WeaponLevel = InventoryHelpers::GetItemLevel(chosen.Weapon->UniqueId);
    record.HatLevel = InventoryHelpers::GetItemLevel(chosen.Hat->UniqueId);
}

} // namespace

std::string BotCharacterId(int subcategory) {
    switch (subcategory) {
    case 2: return "Character_Dadi";
    case 3: return "Character_Vor";
    case 4: return "Character_Daroro";
    case 5: return "Character_DevuRavov";
    // Every other number, 0 and 1 among them, ends up here, so an unknown subcategory still gives
    // a playable id.
    default: return "Character_Vevaz";
    }
}

std::vector<Addressed> LocalRecords(std::span<const int> localPlayers, const Choice& choice, int teamCount,
                                    bool botsEnabled) {
    const Loadout chosen = Chosen(choice);
    std::vector<Addressed> records;
    for (std::size_t i = 0; i < localPlayers.size(); ++i) {
        // Slot 0 belongs to the player unless the developer flag is on; with bots off, every slot
        // gets the chosen loadout.
        const bool isBot = botsEnabled && (i > 0 || AI::FirstPlayerIsBot);
        RuntimePlayer record = Record(isBot ? Loadout::Random() : chosen);
        // The chosen loadout is passed even when the record holds a random one, because bots share
        // the player's levels.
        SetLevels(record, choice, chosen);
        record.PlayerNumericId = static_cast<int>(i);
        // With 4 slots and 2 teams the slots get teams 0, 1, 0, 1. The lower bound of 1 keeps a
        // team count of 0 from dividing by zero and puts everyone in team 0.
        record.TeamId = static_cast<int>(i) % std::max(1, teamCount);
        record.IsBot = isBot;
        records.push_back({localPlayers[i], std::move(record)});
    }
    return records;
}

std::vector<Addressed> NetworkRecords(std::span<const int> localPlayers, const Choice& choice,
                                      std::span<const MatchLoadingPage::CharacterInformation> players,
                                      std::span<const BattleQueueInfo> matched, int localTeamId) {
    std::vector<Addressed> records;
    // The code below takes the front slot unconditionally, so an empty list must end here.
    if (localPlayers.empty()) {
        return records;
    }
    const std::string& playerId = MetaGameClient::Instance().PlayerId();
    const auto own = std::ranges::find(players, playerId, &MatchLoadingPage::CharacterInformation::PlayerId);
    const int ownNumericId = own == players.end() ? -1 : own->UniquePlayerNumericId;
    if (ownNumericId < 0) {
        Log::Error("Unable to determine unique numeric ID for local player.");
    }
    const Loadout chosen = Chosen(choice);
    RuntimePlayer ownRecord = Record(chosen);
    SetLevels(ownRecord, choice, chosen);
    ownRecord.PlayerNumericId = ownNumericId;
    ownRecord.TeamId = localTeamId;
    records.push_back({localPlayers.front(), std::move(ownRecord)});

    // Slot 0 already went to the player. With local slots 4, 5, 6 and a matched list of bot,
    // human, bot, the bots get 5 and 6; the human uses up no slot, and bots beyond the last slot
    // are dropped.
    std::size_t slot = 1;
    for (const BattleQueueInfo& player : matched) {
        if (slot >= localPlayers.size()) {
            break;
        }
        if (!player.user.uid.IsBot()) {
            continue;
        }
        RuntimePlayer bot =
            Record(Loadout::RandomFor(ItemCatalog::Current().GetCharacter(BotCharacterId(player.character))));
        // Record() has stamped the local player's id, which must give way to the bot's own backend
        // id.
        bot.PlayerId = player.user.uid.id;
        bot.PlayerNumericId = player.number;
        bot.TeamId = player.team;
        records.push_back({localPlayers[slot++], std::move(bot)});
    }
    return records;
}

} // namespace tussel::PlayerRecords
