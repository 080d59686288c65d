/*
 * Finds the name to show for a character and remembers it. GetPlayerName tries the stored names,
 * then the match's own record, then this player's name and last a random one; storing the outcome
 * keeps a random name the same on later calls.
 */
#include "match/runner/player_informations.h"

#include "app/state/application_state.h"
#include "backend/bot_namer.h"
#include "backend/meta_game_client.h"
#include "base/log.h"
#include "match/runner/sim_util.h"

namespace tussel {

std::optional<std::string> MatchedPlayerName(const RuntimePlayer* record) {
    for (const BattleQueueInfo& player : MetaGameClient::Instance().BattlePlayers()) {
        if (record && record->PlayerId == player.user.uid.id) {
            return player.user.userName;
        }
    }
    return std::nullopt;
}

void PlayerInformations::SetPlayerName(EntityRefCharacter character, std::string name) {
    // Removing the old entry first keeps one name per character; otherwise the lookup would go on
    // finding the older one.
    std::erase_if(m_playerNames, [character](const Entry& entry) { return entry.first == character; });
    m_playerNames.emplace_back(character, std::move(name));
}

std::string PlayerInformations::GetPlayerName(EntityRefCharacter character) {
    if (const auto cached = std::ranges::find(m_playerNames, character, &Entry::first); cached != m_playerNames.end()) {
        return cached->second;
    }
    const Character* found = SimUtil::GetCharacter(character);
    // This return skips the store, so a later call can still find the real name. With no frame at
    // all, the fallbacks below apply instead.
    if (!found && SimUtil::FrameAvailable()) {
        Log::Error("Failed to find character from frame, giving empty name");
        return {};
    }
    // Whoever the match does not name goes by this player's own name: the player, and the bots of a local match.
    std::string name = found ? NameInMatch(*found).value_or("") : "";
    if (name.empty()) {
        name = MetaGameClient::Instance().PlayerName();
    }
    if (name.empty()) {
        name = BotNamer::GetRandomName();
    }
    SetPlayerName(character, name);
    return name;
}

std::optional<std::string> PlayerInformations::NameInMatch(const Character& character) const {
    // The frame is not checked here: GetPlayerName calls this only with a character it has just
    // found.
    const RuntimePlayer* record = SimUtil::CurrentFrame()->GetPlayerData(character.Fields.Player);
    if (record && ApplicationState::Instance().CurrentMatchType == ApplicationState::MatchType::Replay) {
        return ReplayedName(record->PlayerNumericId);
    }
    return MatchedPlayerName(record);
}

std::string PlayerInformations::ReplayedName(int number) const {
    const auto player = std::ranges::find(ReplayedPlayers, number, &ReplayedPlayer::Number);
    // For number 3, a bot gives "BOT #3", a player named Ann "Ann (#3)", and an unlisted or
    // nameless player "PLAYER #3". The result is never empty, so a replayed player with a record
    // does not reach the fallback names.
    if (player == ReplayedPlayers.end() || (!player->IsBot && player->Name.empty())) {
        return fmt::format("PLAYER #{}", number);
    }
    return player->IsBot ? fmt::format("BOT #{}", number) : fmt::format("{} (#{})", player->Name, number);
}

} // namespace tussel
