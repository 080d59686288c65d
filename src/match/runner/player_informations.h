#pragma once

#include "engine/scene/singleton.h"
#include "sim/state/records/character.h"

namespace tussel {

struct RuntimePlayer;

/// The name that the backend's matchmaking gave for the player of that record, if it matched one.
std::optional<std::string> MatchedPlayerName(const RuntimePlayer* record);

/// What the view needs to know about the players of this match. A character keeps the first name that it is given.
class PlayerInformations final : public Singleton<PlayerInformations> {
public:
    struct ReplayedPlayer {
        int Number = 0;
        bool IsBot = false;
        std::string Name;
    };

    int LocalPlayerTeamId = 0;
    /// Filled in by whoever starts a replay.
    std::vector<ReplayedPlayer> ReplayedPlayers;

    void SetPlayerName(EntityRefCharacter character, std::string name);
    /// Empty, with an error, for a character that the current frame does not have.
    std::string GetPlayerName(EntityRefCharacter character);

private:
    using Entry = std::pair<EntityRefCharacter, std::string>;

    void OnAttach() override { BecomeInstance(); }

    std::optional<std::string> NameInMatch(const Character& character) const;
    std::string ReplayedName(int number) const;

    std::vector<Entry> m_playerNames;
};

} // namespace tussel
