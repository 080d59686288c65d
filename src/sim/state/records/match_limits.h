#pragma once

/// The sizes that the records of a match are built for.

namespace tussel {

inline constexpr int MAX_PLAYERS = 4;
inline constexpr int MAX_TEAMS = 4;
/// Each player, and each player's shadow.
inline constexpr int MAX_CHARACTERS = 8;
inline constexpr int MAX_SPAWN_POINTS = 4;
/// A session may have more slots than the match has room for players.
inline constexpr int MAX_INPUT_SLOTS = 6;

} // namespace tussel
