#pragma once

/// What every bot brain does its looking and its button pressing with. An enemy is a living character of another team,
/// visible or not; among equally good ones, the first in slot order wins.

#include "sim/state/bot_frame.h"
#include "sim/systems/bots/bot_difficulty.h"

namespace tussel {

enum class BotAttack : std::int32_t;
struct StaticCollider2D;
struct StaticColliderInfo;

namespace AIHelpers {

// The developer's two switches. They are settings of one device, so networked and replayed simulations ignore them.

inline bool DisableBots = false;
/// Unless Auto, the difficulty of every bot that gets its tree from now on.
inline BotDifficulty BotsDifficulty = BotDifficulty::Auto;

// Each of these changes one thing in a character's pending input, and marks the input as a bot's.

void InputTap(IBotFrame& frame, int characterId);
void InputHold(IBotFrame& frame, int characterId);
void InputDodge(IBotFrame& frame, int characterId);
void InputActivateSuperAbility(IBotFrame& frame, int characterId);
void InputMovement(IBotFrame& frame, int characterId, FixedVector2 movement);
/// Does nothing for a direction too short to have an angle.
void InputForceRotation(IBotFrame& frame, int characterId, FixedVector2 direction);
/// Empties every pending input, except that a hold which was down is released with its aim kept.
void ClearPendingInput(IBotFrame& frame);

/// Null for a negative id.
Character* FindCharacter(IBotFrame& frame, int characterId);
int GetCharacterCoinCount(IBotFrame& frame, const Character& character);
/// Coins and carried items.
int GetCharacterStuffCount(IBotFrame& frame, const Character& character);
/// From 0 to 1; 0 for a character without a positive maximum.
Fixed GetHealthFraction(const Character& character);
bool IsEnemy(const Character& character, int myTeamId);

/// The best enemy, or null, and the figure that made it the best.
template <class Figure> struct Found {
    Character* Enemy = nullptr;
    Figure Value{};
};

// The figure of the three "closest" searches is a squared distance. With `botOnly`, people are left alone.

Found<Fixed> FindClosestEnemy(IBotFrame& frame, FixedVector2 from, int myTeamId, bool botOnly);
/// Within the reach of either of the bot's attacks.
Found<Fixed> FindClosestEnemyInAttackRange(IBotFrame& frame, const Character& bot, bool botOnly);
/// One whose hat makes it dangerous just now.
Found<Fixed> FindClosestEnemyToAvoid(IBotFrame& frame, FixedVector2 from, int myTeamId);
/// Never one who has nothing.
Found<int> FindRichestEnemy(IBotFrame& frame, int myTeamId, bool botOnly);
Found<Fixed> FindWeakestEnemy(IBotFrame& frame, int myTeamId, bool botOnly);

/// Null when there are none.
template <class Record> Record* FindClosest(EntityRange<Record> records, FixedVector2 from) {
    Record* closest = nullptr;
    Fixed shortest = Fixed::MAX_VALUE;
    for (Record& record : records) {
        if (const Fixed distance = FixedVector2::DistanceSquared(record.Transform2D.Position, from);
            distance < shortest) {
            closest = &record;
            shortest = distance;
        }
    }
    return closest;
}

inline Spawner* FindClosestSpawner(IBotFrame& frame, FixedVector2 from) {
    return FindClosest(frame.GetAllSpawners(), from);
}

/// Where the team scores: its hatch in the gem mode, the other team's goal in the ball mode, and otherwise null.
const StaticCollider2D* FindHatch(IBotFrame& frame, int teamId);
/// The button that opens the team's hatch. Null outside the gem mode.
const StaticCollider2D* FindTriggerButton(IBotFrame& frame, int teamId);

/// How far the line runs before it meets anything at all; far beyond any arena when it meets nothing.
Fixed CastRay(IBotFrame& frame, FixedVector2 start, FixedVector2 end);
/// Whether nothing of the environment lies between the two.
bool IsDirectlyVisible(IBotFrame& frame, FixedVector2 start, FixedVector2 end);
/// Whether the first static collider on the line, but for those with `ignoreTag`, has `tag`.
bool IsDirectlyVisible(IBotFrame& frame, FixedVector2 start, FixedVector2 end, std::string_view tag,
                       std::string_view ignoreTag);
bool IsInside(IBotFrame& frame, FixedVector2 point, std::string_view tag);
/// The same for any static collider that `counts` accepts, without listing what the point is in.
bool IsInside(IBotFrame& frame, FixedVector2 point, bool (*counts)(const StaticColliderInfo&));

Fixed GetBasicAttackHitDistanceSquared(const Character& character);
/// The farthest that either attack reaches.
Fixed GetAttackDistance(const Character& character);

/// Turns to the target and taps or holds, if it is alive and within the reach of that attack. With `alwaysAttack`, taps
/// from any distance whatever the type.
bool AttackCharacter(IBotFrame& frame, const Character& bot, const Character& target, BotAttack attackType,
                     bool alwaysAttack);
/// The attack that reaches so far. Only when both do is a random number drawn, against the percentage.
BotAttack ChooseAttackType(IBotFrame& frame, const Character& bot, Fixed distance, int specialAttackProbability);
/// Draws one random number.
bool RollPercent(IBotFrame& frame, int probability);

} // namespace AIHelpers
} // namespace tussel
