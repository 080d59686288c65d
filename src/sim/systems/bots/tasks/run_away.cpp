/*
 * Steers a fleeing bot with one movement input a tick. While the counter and the way ahead allow
 * it, the stored direction is used again; otherwise twelve directions are scored by ray casts and
 * enemy positions, the best one is stored and the counter starts afresh. A new choice may also
 * press dodge when an enemy is very near.
 */
#include "sim/systems/bots/tasks/movement.h"

#include <algorithm>

namespace tussel::bot_tasks {
namespace {

constexpr int NUM_DIRECTIONS = 12;
constexpr int STEP_DEGREES = 360 / NUM_DIRECTIONS;
constexpr int COUNTER_INITIALIZER = 240;
constexpr int MIN_COUNT_BEFORE_CHANGING_MIND = 60;
constexpr Fixed RECALC_THRESHOLD = 3;
constexpr Fixed DODGE_DISTANCE_THRESHOLD = 2;
constexpr Fixed DODGE_PROBABILITY = 0.8_fx;
constexpr Fixed RAY_LENGTH = 100;
constexpr int DANGER_AHEAD = 10;
constexpr int DANGER_BESIDE = 5;

struct Direction {
    Fixed Distance;
    FixedVector2 DirectionVector;
    int Danger = 0;
};

Fixed FreeDistance(const Bot& bot, FixedVector2 direction) {
    return AIHelpers::CastRay(bot.Frame, bot.Position(), bot.Position() + direction * RAY_LENGTH);
}

// Adding half a step centres each sector on its direction, and the remainder wraps the top end:
// 350 degrees gives 365 / 30, so 12, which becomes sector 0. Negative angles gain a full turn
// first, so the result can index the directions.
int SectorOf(FixedVector2 offset) {
    const Fixed angle = FixedMath::Atan2(offset.Y, offset.X);
    const Fixed degrees = (angle < 0 ? angle + Fixed::TWO_PI : angle) * Fixed::RAD_TO_DEG;
    return ((degrees + Fixed(STEP_DEGREES) / 2) / STEP_DEGREES).ToInt() % NUM_DIRECTIONS;
}

bool IsSafer(const Direction& one, const Direction& other) {
    return one.Danger != other.Danger ? one.Danger < other.Danger : one.Distance > other.Distance;
}

} // namespace

TreeStatus RunAway::Run(const Bot& bot) {
    if (KeepsDirection(bot)) {
        --m_counter;
    } else {
        ChooseDirection(bot);
        m_counter = COUNTER_INITIALIZER;
    }
    AIHelpers::InputMovement(bot.Frame, bot.Id(), m_runAwayDirection);
    return TreeStatus::Success;
}

bool RunAway::KeepsDirection(const Bot& bot) const {
    const bool isCommitted = m_counter > COUNTER_INITIALIZER - MIN_COUNT_BEFORE_CHANGING_MIND;
    // A count of 0, as after a reset, forces a choice. From 240 down to 181 no ray is cast; from
    // 180 on the free distance decides.
    return m_counter >= 1 && (isCommitted || FreeDistance(bot, m_runAwayDirection) >= RECALC_THRESHOLD);
}

void RunAway::ChooseDirection(const Bot& bot) {
    std::array<Direction, NUM_DIRECTIONS> directions;
    for (int index = 0; index < NUM_DIRECTIONS; ++index) {
        const Fixed angle = Fixed::DEG_TO_RAD * (index * STEP_DEGREES);
        const FixedVector2 vector(FixedMath::Cos(angle), FixedMath::Sin(angle));
        directions[index] = {FreeDistance(bot, vector), vector};
    }

    Fixed closestEnemyDistance = Fixed::MAX_VALUE;
    for (const Character& character : bot.Frame.GetAllCharacters()) {
        if (AIHelpers::IsEnemy(character, bot.TeamId())) {
            const FixedVector2 offset = character.Transform2D.Position - bot.Position();
            const int sector = SectorOf(offset);
            // An enemy in sector 0 adds 10 there and 5 to sectors 1 and 11. Adding NUM_DIRECTIONS
            // before the subtraction keeps the index from going negative.
            directions[sector].Danger += DANGER_AHEAD;
            directions[(sector + 1) % NUM_DIRECTIONS].Danger += DANGER_BESIDE;
            directions[(sector + NUM_DIRECTIONS - 1) % NUM_DIRECTIONS].Danger += DANGER_BESIDE;
            closestEnemyDistance = FixedMath::Min(closestEnemyDistance, offset.Magnitude());
        }
    }
    m_runAwayDirection = std::ranges::min_element(directions, IsSafer)->DirectionVector;

    // The number is drawn at each choice, whether an enemy is near or not. With no enemy the
    // distance stays at MAX_VALUE, so no dodge follows.
    const bool wouldDodge = bot.Frame.GetNextRandomFP() < DODGE_PROBABILITY;
    if (wouldDodge && closestEnemyDistance < DODGE_DISTANCE_THRESHOLD) {
        AIHelpers::InputDodge(bot.Frame, bot.Id());
    }
}

} // namespace tussel::bot_tasks
