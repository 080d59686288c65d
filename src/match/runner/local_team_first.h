#pragma once

/// The order in which the match's pages list the players: the local player first, then its team mates in the given
/// order, then everybody else in reverse order, so that the other teams stand together at the far end.

#include <optional>
#include <vector>

namespace tussel {

/// `local` is the local player's entry, or the end for none: then no entry is a mate, and the first place goes to the
/// last entry placed from the back. `teamOf` gives an entry's team, or nothing for an entry to leave out; the places
/// of those stay empty, after the mates.
template <class Entry, class TeamOf>
std::vector<Entry> LocalTeamFirst(const std::vector<Entry>& entries, typename std::vector<Entry>::const_iterator local,
                                  TeamOf teamOf) {
    std::vector<Entry> sorted(entries.size());
    std::optional<int> localTeam;
    if (local != entries.end()) {
        sorted[0] = *local;
        localTeam = teamOf(*local);
    }
    std::size_t front = 1;
    std::size_t back = entries.size();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const std::optional<int> team = entry == local ? std::nullopt : teamOf(*entry);
        if (!team) {
            continue;
        }
        if (team == localTeam) {
            sorted[front++] = *entry;
        } else {
            sorted[--back] = *entry;
        }
    }
    return sorted;
}

} // namespace tussel
