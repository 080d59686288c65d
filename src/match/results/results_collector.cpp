/*
 * Turns the end event into a sorted list of results and passes it, with the character views, to a
 * callback. A local match is answered at once from the simulation's values. An online one may
 * first report the player's own outcome, then asks the backend for results until enough are
 * listed, and lets them correct the win states; if that fails, the simulation's values stand. The
 * list, the views and the callback are kept in members between these steps. Characters are looked
 * up again in the current frame at each step.
 */
#include "match/results/results_collector.h"

#include "app/state/application_state.h"
#include "app/state/cloud_config.h"
#include "backend/meta_game_client.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "sim/state/frame.h"
#include "view/characters/character_actions.h"

#include <thread>

namespace tussel {
namespace {

const EntityHandle NO_CHARACTER{0, 0, EntityTypes::Character};

// Without a Record the other two are null as well; with one, either may still be null and has to
// be checked. The pointers lead into the current frame, so they are fetched again after a wait and
// not kept.
struct Found {
    Character* Record = nullptr;
    const StatsTracker* Tracker = nullptr;
    const RuntimePlayer* Player = nullptr;
};

Found Look(EntityHandle handle) {
    Frame* frame = SimUtil::CurrentFrame();
    Character* character = frame ? frame->GetCharacter(EntityRefCharacter(handle)) : nullptr;
    if (!character) {
        return {};
    }
    return {character, frame->GetStatsTracker(EntityRefStatsTracker(character->Fields.StatsTracker)),
            frame->GetPlayerData(character->Fields.Player)};
}

bool IsBotPlayer(const RuntimePlayer* player) {
    return player && player->PlayerId && player->PlayerId->starts_with(OrvaneUID::BOT_PREFIX);
}

bool Is(const RuntimePlayer* player, const std::string& playerId) {
    return player && player->PlayerId && *player->PlayerId == playerId;
}

} // namespace

// Whatever is neither a win nor a draw counts as a loss, here and in the two conversions below.
BattleOutcome ResultsCollector::ToOutcome(WinState state) {
    switch (state) {
    case WinState::Win: return BattleOutcome::Win;
    case WinState::Draw: return BattleOutcome::Draw;
    default: return BattleOutcome::Lose;
    }
}

std::string_view ResultsCollector::WinStateName(WinState state) {
    switch (state) {
    case WinState::Win: return "Win";
    case WinState::Draw: return "Draw";
    default: return "Lose";
    }
}

WinState ResultsCollector::ToWinState(BattleOutcome outcome) {
    switch (outcome) {
    case BattleOutcome::Win: return WinState::Win;
    case BattleOutcome::Draw: return WinState::Draw;
    default: return WinState::Lose;
    }
}

void ResultsCollector::CollectResults(const EventMatchEnded& event, Callback callback) {
    m_matchResultsData = ConvertEventMatchEndedResultsToResults(event);
    SortResults(m_matchResultsData);
    // Stored because the online answer arrives in a later update, long after this call has
    // returned.
    m_callbackFunction = std::move(callback);
    if (ApplicationState::Instance().IsLocalMatch()) {
        FindAllCharacters();
        m_callbackFunction(m_matchResultsData, m_allCharacters);
        return;
    }
    // Comes before the request for results, so that the player's own outcome has reached the
    // backend by then, unless the wait for it runs out.
    SendBattleOutcomeToServer();
    m_resultsRetryCount = 0;
    ReceiveBattleResultsFromServer();
}

ResultsCollector::Results ResultsCollector::ConvertEventMatchEndedResultsToResults(const EventMatchEnded& event) const {
    const MatchResults& source = event.Results;
    Results results{.PlayerCount = source.PlayerCount, .TeamCount = source.TeamCount};
    // The count is held to the fixed size of the event's list: with room for 4, a count of 6 gives
    // 4 and -1 gives 0.
    const int count = std::clamp(source.PlayerCount, 0, source.CharacterMatchResultsList.SIZE);
    for (int i = 0; i < count; ++i) {
        CharacterResults entry{.CharacterRef = source.CharacterMatchResultsList[i].CharacterRef};
        if (const Found found = Look(entry.CharacterRef); found.Record) {
            entry.State = found.Tracker ? found.Tracker->Fields.WinningState : WinState::Win;
            // This number is what the backend's list is measured against. A character without
            // player data or id does not pass for a bot, so it raises the number.
            results.PlayerCountWithoutBots += IsBotPlayer(found.Player) ? 0 : 1;
        } else {
            Log::Error("Failed to find character in frame, skipping ConvertEventMatchEndedResultsToResults");
            // The entry stays in the list without its character, so the list's length still
            // matches PlayerCount.
            entry.CharacterRef = NO_CHARACTER;
        }
        results.Characters.push_back(entry);
    }
    results.PlayerCount = count;
    // Stops at the shorter of the two arrays; scores beyond it keep their initial value.
    for (std::size_t team = 0; team < results.TeamScores.size() && static_cast<int>(team) < source.TeamScores.SIZE;
         ++team) {
        results.TeamScores[team] = source.TeamScores[static_cast<int>(team)].ToFloat();
    }
    Log::Info("Collecting end match results: playerCount={} (non-bots: {}) teamScores={}", results.PlayerCount,
              results.PlayerCountWithoutBots, results.TeamScores.size());
    return results;
}

void ResultsCollector::SortResults(Results& results) const {
    // Stays 0 when no entry belongs to the first local player.
    int localTeam = 0;
    for (const CharacterResults& entry : results.Characters) {
        if (const Found found = Look(entry.CharacterRef);
            found.Record && SimUtil::IsFirstLocalPlayer(found.Record->Fields.Player)) {
            localTeam = found.Record->Fields.TeamId;
            break;
        }
    }
    const auto key = [](const CharacterResults& entry) {
        const Found found = Look(entry.CharacterRef);
        // An entry that cannot be looked up in full gets a default key.
        if (!found.Record || !found.Tracker) {
            return SortKey{};
        }
        return SortKey{.State = found.Tracker->Fields.WinningState,
                       .IsFirstLocalPlayer = SimUtil::IsFirstLocalPlayer(found.Record->Fields.Player),
                       .TeamId = found.Record->Fields.TeamId};
    };
    if (!SortCharacters<CharacterResults>(results.Characters, key, localTeam)) {
        Log::Error("Failed to find character in frame! Cancelling character sort!");
    }
}

void ResultsCollector::FindAllCharacters() {
    // Characters whose objects are inactive at the end of the match are included too.
    m_allCharacters = World::Current().FindAll<CharacterActions>(Search::IncludeInactive);
}

// Finds the player's own character by the backend's player id, sends the outcome its tracker
// holds, and blocks until an answer comes or the waits are used up.
void ResultsCollector::SendBattleOutcomeToServer() {
    if (!CloudConfig::Data().ClientSendsBattleResults) {
        return;
    }
    FindAllCharacters();
    MetaGameClient& backend = MetaGameClient::Instance();
    const Found* own = nullptr;
    Found found;
    for (const CharacterResults& entry : m_matchResultsData.Characters) {
        found = Look(entry.CharacterRef);
        if (!found.Record) {
            Log::Error("Canceling SendBattleOutcomeToServer as character was not found in frame!");
            // Only a missing character ahead of the player's own cancels the report, since the
            // loop ends at the own one.
            return;
        }
        if (Is(found.Player, backend.PlayerId())) {
            // Points at the variable outside the loop, so the loop has to end here, before another
            // lookup overwrites it.
            own = &found;
            break;
        }
    }
    if (!own || !own->Tracker) {
        Log::Warning("Did not send battle results (PlayerId was not found).");
        return;
    }
    // Shared, because an answer that comes after the wait still reaches the callback from a later update.
    const auto answered = std::make_shared<bool>(false);
    // Whatever the argument says, an answer ends the wait.
    backend.SendBattleResult(ToOutcome(own->Tracker->Fields.WinningState), *this,
                             [answered](bool) { *answered = true; });
    // The facade answers only from its own update, so the wait has to pump it.
    for (int i = 0; i < MAX_OUTCOME_WAITS && !*answered; ++i) {
        backend.Update();
        if (!*answered) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (!*answered) {
        Log::Warning("Battle result did not reach the server on time! Going forward anyway.");
    }
}

void ResultsCollector::ReceiveBattleResultsFromServer() {
    ++m_resultsRequestsSent;
    MetaGameClient::Instance().SendBattleResultsRequest(
        *this, [this](const std::optional<BattleQueryResultsResponse>& response, int status) {
            OnBattleResults(response, status);
        });
}

void ResultsCollector::OnBattleResults(const std::optional<BattleQueryResultsResponse>& response, int status) {
    // Null when the response carries no list, which then counts as 0 results.
    const std::vector<BattlePlayerResult>* list = response && response->results ? &*response->results : nullptr;
    const int count = list ? static_cast<int>(list->size()) : 0;
    // Bots are not waited for: a match of 2 people and 2 bots needs 2 results. With 1, the request
    // is repeated, as it is when there is no response and the status is 412. No response with
    // another status gives up at once.
    if (response && count >= m_matchResultsData.PlayerCountWithoutBots) {
        Log::Info("Successfully received battle results ({}).", count);
        // Requested before CheckWinStates, which ends the collecting by running the callback.
        RequestBattleRewards();
        CheckWinStates(list);
    } else if (response || status == 412) {
        RetryReceiveBattleResultsFromServer();
    } else {
        FailedToReceiveBattleResultsFromServer();
    }
}

void ResultsCollector::RetryReceiveBattleResultsFromServer() {
    // Compares the count before raising it. With a limit of 3, three calls ask again and the
    // fourth gives up, after 4 requests in all.
    if (m_resultsRetryCount++ >= MAX_RESULTS_RETRY_COUNT) {
        FailedToReceiveBattleResultsFromServer();
        return;
    }
    StartRoutine([this]() -> Routine {
        co_await Wait::Seconds(DELAY_BETWEEN_RESULT_REQUESTS);
        ReceiveBattleResultsFromServer();
    });
}

// Giving up does not hold back the end pages: the rewards are still requested, and the null list
// lets the simulation's win states stand.
void ResultsCollector::FailedToReceiveBattleResultsFromServer() {
    Log::Error("Unable to receive battle results from Sim in a reasonable time.");
    RequestBattleRewards();
    CheckWinStates(nullptr);
}

void ResultsCollector::RequestBattleRewards() {
    // Both the successful and the failed path come here, and the flag lets only the first call
    // through.
    if (std::exchange(m_battleRewardsRequested, true)) {
        return;
    }
    // Rewards that an earlier match left unread would be shown as this one's.
    MetaGameClient::Instance().ClearBattleRewards();
    MetaGameClient::Instance().SendBattleRewardsRequest();
}

void ResultsCollector::CheckWinStates(const std::vector<BattlePlayerResult>* backendResults) {
    // Searched again, because views may have come or gone while the backend was asked.
    FindAllCharacters();
    if (!backendResults) {
        m_callbackFunction(m_matchResultsData, m_allCharacters);
        return;
    }
    for (CharacterResults& entry : m_matchResultsData.Characters) {
        const Found found = Look(entry.CharacterRef);
        if (!found.Record) {
            Log::Error("Failed to find character in frame! Skipping winstate check!");
            continue;
        }
        const bool hasView = std::ranges::any_of(m_allCharacters, [&](const CharacterActions* view) {
            return EntityHandle(view->EntityRef()) == entry.CharacterRef;
        });
        // An entry is compared only if it has a view, a player id and a tracker; otherwise it
        // keeps its state.
        if (!hasView || !found.Player || !found.Player->PlayerId || !found.Tracker) {
            continue;
        }
        const auto backend = std::ranges::find(*backendResults, *found.Player->PlayerId,
                                               [](const BattlePlayerResult& result) { return result.uid.id; });
        if (backend == backendResults->end()) {
            continue;
        }
        const WinState said = ToWinState(backend->outcome);
        if (said != found.Tracker->Fields.WinningState) {
            Log::Error("Winning state from meta server differs from Sim for player {} (meta: {}, sim: {}).",
                       backend->uid.id, WinStateName(said), WinStateName(found.Tracker->Fields.WinningState));
            // The backend's word replaces the simulation's in the entry alone; the tracker is
            // unchanged, and the list keeps the order it was sorted into before.
            entry.State = said;
        }
    }
    m_callbackFunction(m_matchResultsData, m_allCharacters);
}

} // namespace tussel
