#pragma once

namespace tussel {

struct StatsConfigJson;

/// The backend decides the numbers of the game. After each login this hands them to the specs of every character,
/// weapon and hat of the catalog, and gives the entries their names. What does not fit is logged; the rest goes on.
namespace ItemStatsParser {

void ParseJSON(const StatsConfigJson& stats);

} // namespace ItemStatsParser
} // namespace tussel
