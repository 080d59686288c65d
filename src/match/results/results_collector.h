#pragma once

#include "backend/protocol/values.h"
#include "engine/scene/component.h"
#include "sim/state/records/entity_handle.h"
#include "sim/state/records/match_enums.h"

namespace tussel {

class CharacterActions;
struct EventMatchEnded;
struct BattleQueryResultsResponse;

/// Turns the simulation's end of a match into the results that the end pages show, in display order. Online, it
/// settles the match with the backend first: stores this player's outcome, asks for everybody's (again while the
/// backend has not got them all), asks once for the rewards, and lets the backend's word on who won stand. It calls
/// back exactly once.
class ResultsCollector final : public Component {
public:
    struct CharacterResults {
        EntityHandle CharacterRef;
        WinState State = WinState::Win;
    };

    struct Results {
        int PlayerCount = 0;
        int PlayerCountWithoutBots = 0;
        int TeamCount = 0;
        std::vector<CharacterResults> Characters;
        std::array<float, 4> TeamScores{};
    };

    using Callback = std::function<void(const Results&, const std::vector<CharacterActions*>&)>;

    static constexpr float DELAY_BETWEEN_RESULT_REQUESTS = 0.3f;
    static constexpr int MAX_RESULTS_RETRY_COUNT = 10;
    static constexpr int MAX_OUTCOME_WAITS = 1000;

    /// What the display order is decided by.
    struct SortKey {
        /// Of the character as it is now; empty when it is gone.
        std::optional<WinState> State;
        bool IsFirstLocalPlayer = false;
        int TeamId = 0;
    };

    /// Winners before losers, and within one result the local player, then its team, then the rest; draws stay where
    /// they are among the others. Stops where a character is missing, and says so by returning false.
    template <class Entry>
    static bool SortCharacters(std::vector<Entry>& entries, const std::function<SortKey(const Entry&)>& key,
                               int localTeam);

    static BattleOutcome ToOutcome(WinState state);
    /// "Win", "Draw" or "Lose".
    static std::string_view WinStateName(WinState state);
    static WinState ToWinState(BattleOutcome outcome);

    void CollectResults(const EventMatchEnded& event, Callback callback);

    int ResultsRequestsSent() const { return m_resultsRequestsSent; }

private:
    Results ConvertEventMatchEndedResultsToResults(const EventMatchEnded& event) const;
    void SortResults(Results& results) const;
    void FindAllCharacters();
    void SendBattleOutcomeToServer();
    void ReceiveBattleResultsFromServer();
    void OnBattleResults(const std::optional<BattleQueryResultsResponse>& response, int status);
    void RetryReceiveBattleResultsFromServer();
    void FailedToReceiveBattleResultsFromServer();
    void RequestBattleRewards();
    void CheckWinStates(const std::vector<BattlePlayerResult>* backendResults);

    Results m_matchResultsData;
    std::vector<CharacterActions*> m_allCharacters;
    bool m_battleRewardsRequested = false;
    int m_resultsRetryCount = 0;
    int m_resultsRequestsSent = 0;
    Callback m_callbackFunction;
};

template <class Entry>
bool ResultsCollector::SortCharacters(std::vector<Entry>& entries, const std::function<SortKey(const Entry&)>& key,
                                      int localTeam) {
    std::size_t position = 1;
    while (position < entries.size()) {
        const SortKey a = key(entries[position - 1]);
        const SortKey b = key(entries[position]);
        if (!a.State || !b.State) {
            return false;
        }
        const bool sameState = *a.State == *b.State;
        const bool moves = (*a.State == WinState::Lose && *b.State == WinState::Win) ||
                           (sameState && !a.IsFirstLocalPlayer && b.IsFirstLocalPlayer) ||
                           (sameState && !a.IsFirstLocalPlayer && !b.IsFirstLocalPlayer && a.TeamId != localTeam &&
                            b.TeamId == localTeam);
        if (moves) {
            std::swap(entries[position - 1], entries[position]);
            position = std::max<std::size_t>(1, position - 1);
        } else {
            ++position;
        }
    }
    return true;
}

} // namespace tussel
