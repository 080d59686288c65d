#include "match/loading/player_records.h"

#include "backend/meta_game_client.h"
#include "base/log.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/ai_helpers.h"

namespace tussel::PlayerRecords {
namespace {

struct Specs {
    const CharacterVisualData* Character;
    const WeaponData* Weapon;
    const HatData* Hat;
};

Specs ChosenSpecs(const Choice& choice) {
    const ItemCatalog& catalog = ItemCatalog::Current();
    return {&catalog.GetCharacter(choice.CharacterId), &catalog.GetCharacterWeapon(choice.CharacterId, choice.WeaponId),
            &catalog.GetCharacterHat(choice.CharacterId, choice.HatId)};
}

Specs RandomSpecs(const CharacterVisualData& character) {
    return {&character, &ItemCatalog::GetRandomWeapon(character), &ItemCatalog::GetRandomHat(character)};
}

RuntimePlayer Record(const Specs& specs) {
    return {.BattleId = static_cast<std::uint64_t>(MetaGameClient::Instance().BattleId()),
            .PlayerId = MetaGameClient::Instance().PlayerId(),
            .CharacterSpecName = specs.Character->CharacterSpec.Guid,
            .WeaponSpecName = specs.Weapon->WeaponSpec.Guid,
            .HatSpecName = specs.Hat->HatSpec.Guid,
            .ClientHasBotsDisabled = AIHelpers::DisableBots,
            .ClientHasServerChecksumValidationEnabled = AI::ValidateServerSimulation};
}

/// The player's own levels, which local bots share.
void SetLevels(RuntimePlayer& record, const Choice& choice, const Specs& specs) {
    record.CharacterLevel = InventoryHelpers::GetItemLevel("Character_" + choice.CharacterId);
    record.WeaponLevel = InventoryHelpers::GetItemLevel(specs.Weapon->UniqueId);
    record.HatLevel = InventoryHelpers::GetItemLevel(specs.Hat->UniqueId);
}

} // namespace

std::string BotCharacterId(int subcategory) {
    switch (subcategory) {
    case 2: return "Character_Dadi";
    case 3: return "Character_Vor";
    case 4: return "Character_Daroro";
    case 5: return "Character_DevuRavov";
    default: return "Character_Vevaz";
    }
}

std::vector<Addressed> LocalRecords(std::span<const int> localPlayers, const Choice& choice, int teamCount,
                                    bool botsEnabled) {
    const Specs chosen = ChosenSpecs(choice);
    std::vector<Addressed> records;
    for (std::size_t i = 0; i < localPlayers.size(); ++i) {
        const bool isBot = botsEnabled && (i > 0 || AI::FirstPlayerIsBot);
        const Specs specs = isBot ? RandomSpecs(ItemCatalog::Current().GetRandomCharacter()) : chosen;
        RuntimePlayer record = Record(specs);
        SetLevels(record, choice, chosen);
        record.PlayerNumericId = static_cast<int>(i);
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
    if (localPlayers.empty()) {
        return records;
    }
    const std::string& playerId = MetaGameClient::Instance().PlayerId();
    const auto own = std::ranges::find(players, playerId, &MatchLoadingPage::CharacterInformation::PlayerId);
    const int ownNumericId = own == players.end() ? -1 : own->UniquePlayerNumericId;
    if (ownNumericId < 0) {
        Log::Error("Unable to determine unique numeric ID for local player.");
    }
    const Specs chosen = ChosenSpecs(choice);
    RuntimePlayer ownRecord = Record(chosen);
    SetLevels(ownRecord, choice, chosen);
    ownRecord.PlayerNumericId = ownNumericId;
    ownRecord.TeamId = localTeamId;
    records.push_back({localPlayers.front(), std::move(ownRecord)});

    std::size_t slot = 1;
    for (const BattleQueueInfo& player : matched) {
        if (slot >= localPlayers.size()) {
            break;
        }
        if (!player.user.uid.IsBot()) {
            continue;
        }
        RuntimePlayer bot = Record(RandomSpecs(ItemCatalog::Current().GetCharacter(BotCharacterId(player.character))));
        bot.PlayerId = player.user.uid.id;
        bot.PlayerNumericId = player.number;
        bot.TeamId = player.team;
        bot.CharacterLevel = bot.WeaponLevel = bot.HatLevel = 1;
        records.push_back({localPlayers[slot++], std::move(bot)});
    }
    return records;
}

} // namespace tussel::PlayerRecords
