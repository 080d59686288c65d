#pragma once

/// Steps that the tests of several modes take.

#include "lockstep/navigation/sim_map.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/state/modes/mode_rules.h"
#include "sim/support/test_match.h"

#include <gmock/gmock.h>

namespace tussel::test {

inline constexpr const char* COIN_MAP = "ArenaGameMode";
inline constexpr const char* GEM_MAP = "ZoduvAdizGameMode";
inline constexpr const char* BALL_MAP = "ZezoveDoruGameMode";

/// Players 0 and 2 against 1 and 3.
inline std::vector<Fighter> TwoTeams() {
    return {{.Team = 0}, {.Team = 1}, {.Team = 0}, {.Team = 1}};
}

inline FixedVector2 PlaceOf(TestMatch& match, std::string_view colliderName) {
    const auto& colliders = match.Frame().GetMap().StaticColliders;
    return colliders.at(std::ranges::find(colliders, colliderName, &StaticCollider2D::Name) - colliders.begin())
        .Position;
}

inline void Put(Entity& entity, FixedVector2 position) {
    entity.GetTransform2D()->Position = position;
}

/// It dies in the next tick, whatever regenerates first.
inline void Slay(Character& character) {
    character.Damageable.Health = -character.Damageable.MaxHealth;
}

inline StatsTrackerFields& StatsOf(TestMatch& match, int player) {
    return match.Player(player).GetStatsTracker(match.Frame())->Fields;
}

/// Lays the item at the player's feet, and waits until the player has it and can act again.
inline void Grab(TestMatch& match, int player, CarryableItem& item) {
    Character& character = match.Player(player);
    Put(item, character.Transform2D.Position + FixedVector2::UP);
    item.DynamicBody.Velocity = {};
    match.TickUntil([&] { return item.Fields.Carrier == character.EntityRef(); });
    match.TickUntil([&] { return character.ActionInfo.PreventActionTimer <= 0; });
}

/// Lets the clock run out, and gives each player's outcome.
inline std::vector<WinState> Finish(TestMatch& match) {
    match.Frame().GetGameModeEntity()->GetGameModeBase()->MatchTimer = 0.1_fx;
    match.TickUntil([&] { return !match.Events<EventMatchEnded>().empty(); });
    match.Tick(30);
    const auto ends = match.Events<EventMatchEnded>();
    EXPECT_EQ(ends.size(), 1U);
    const MatchResults& results = ends.front().Results;
    std::vector<WinState> outcomes;
    for (const CharacterMatchResults& entry : results.CharacterMatchResultsList.First(results.PlayerCount)) {
        outcomes.push_back(FindStats(match.Frame(), entry.CharacterRef)->WinningState);
    }
    return outcomes;
}

/// One field of each event of its type so far.
template <class Event, class Field> std::vector<Field> Raised(const TestMatch& match, Field Event::*field) {
    std::vector<Field> values;
    for (const Event& event : match.Events<Event>()) {
        values.push_back(event.*field);
    }
    return values;
}

} // namespace tussel::test
