#pragma once

/// The records that a device sends into a match for its local slots, once its player is ready.

#include "match/loading/match_loading_page.h"
#include "sim/state/config/runtime_player.h"

#include <span>

namespace tussel {

struct BattleQueueInfo;

namespace PlayerRecords {

/// What the player chose: the character's id as the settings file holds it (after "Character_"), and the unique
/// ids of the weapon and the hat. An id that the character lacks stands for its first item.
struct Choice {
    std::string CharacterId;
    std::string WeaponId;
    std::string HatId;
};

struct Addressed {
    int PlayerIndex = 0;
    RuntimePlayer Record;
};

/// The character that plays a backend bot of that character subcategory.
std::string BotCharacterId(int subcategory);

/// One record for each local slot, in order. Teams go round; with bots on, every slot but the first is a bot with a
/// random loadout, and so is the first while the developer asks for it.
std::vector<Addressed> LocalRecords(std::span<const int> localPlayers, const Choice& choice, int teamCount,
                                    bool botsEnabled);

/// The player's own record for the first local slot, then one for each backend bot that this device plays, as long
/// as there are slots for them.
std::vector<Addressed> NetworkRecords(std::span<const int> localPlayers, const Choice& choice,
                                      std::span<const MatchLoadingPage::CharacterInformation> players,
                                      std::span<const BattleQueueInfo> matched, int localTeamId);

} // namespace PlayerRecords
} // namespace tussel
