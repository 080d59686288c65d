#include "match/runner/local_team_first.h"

#include <gmock/gmock.h>

#include <map>

namespace tussel {
namespace {

TEST(LocalTeamFirst, LeavesAPlaceEmptyAfterTheMatesForEachEntryWithoutATeam) {
    // Entries are seat numbers, and 0 an empty place; seat 9 has left the match and has no team.
    const std::map<int, int> teams{{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 2}};
    const std::vector<int> seats{9, 1, 2, 3, 4, 5};
    const auto teamOf = [&teams](int seat) -> std::optional<int> {
        const auto team = teams.find(seat);
        return team == teams.end() ? std::nullopt : std::optional(team->second);
    };
    EXPECT_THAT(LocalTeamFirst(seats, seats.begin() + 3, teamOf), testing::ElementsAre(3, 1, 0, 5, 4, 2));
}

} // namespace
} // namespace tussel
