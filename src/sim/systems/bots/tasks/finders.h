/*
 * A finder asks AIHelpers or scans the frame, then writes the result into slots for later tasks to
 * read. Searches that name an enemy end in EnemyFinder::Store, which writes the character's id and
 * its figure. Places travel as an optional position through FindPlace into StoreIfAny, where an
 * empty one becomes a failure. The figures about the bot itself have no failing case once Run is
 * reached.
 */
#pragma once

/// The tasks that look something up and store it in the tree's variables. One that finds nothing fails, and leaves
/// them as they were.

#include "lockstep/physics/static_collider.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/state/modes/zoduv_adiz_game_mode_spec.h"
#include "sim/systems/bots/tasks/bot_task.h"

#include <algorithm>

namespace tussel::bot_tasks {

inline constexpr bool ANYONE = false;
inline constexpr bool BOTS_ONLY = true;

template <class Figure> class EnemyFinder : public Action {
protected:
    // Only a view of the name is kept, so it must outlive the task, as the string literals passed
    // below do.
    explicit EnemyFinder(std::string_view figureName) : m_figureName(figureName) {}

    TreeStatus Store(AIHelpers::Found<Figure> found) {
        // Both slots are written or neither, so a new enemy is not paired with an old figure.
        if (found.Enemy) {
            *m_characterId = found.Enemy->Fields.CharacterId;
            *m_figure = found.Value;
        }
        return SuccessIf(found.Enemy);
    }

private:
    std::string_view m_figureName;
    TreeSlot<int> m_characterId;
    TreeSlot<Figure> m_figure;

    // The second field is named by the subclass, so one base serves Distance, StuffCount and
    // Health.
    TreeFields Fields() override { return {{"CharacterId", m_characterId}, {m_figureName, m_figure}}; }
};

// Turns a squared distance into a plain one, so 9 becomes 3. Without an enemy the value is passed
// through and no root is taken.
inline AIHelpers::Found<Fixed> WithPlainDistance(AIHelpers::Found<Fixed> found) {
    return {found.Enemy, found.Enemy ? FixedMath::Sqrt(found.Value) : found.Value};
}

template <bool BOT_ONLY> struct FindClosestEnemy final : EnemyFinder<Fixed> {
    FindClosestEnemy() : EnemyFinder("Distance") {}
    TreeStatus Run(const Bot& bot) override {
        return Store(WithPlainDistance(AIHelpers::FindClosestEnemy(bot.Frame, bot.Position(), bot.TeamId(), BOT_ONLY)));
    }
};

template <bool BOT_ONLY> struct FindClosestEnemyInAttackRange final : EnemyFinder<Fixed> {
    FindClosestEnemyInAttackRange() : EnemyFinder("Distance") {}
    TreeStatus Run(const Bot& bot) override {
        return Store(WithPlainDistance(AIHelpers::FindClosestEnemyInAttackRange(bot.Frame, bot.Self, BOT_ONLY)));
    }
};

// The helper gets the team but not the bot's position, so nearness to this bot plays no part in
// the choice.
template <bool BOT_ONLY> struct FindRichestEnemy final : EnemyFinder<int> {
    FindRichestEnemy() : EnemyFinder("StuffCount") {}
    TreeStatus Run(const Bot& bot) override {
        return Store(AIHelpers::FindRichestEnemy(bot.Frame, bot.TeamId(), BOT_ONLY));
    }
};

template <bool BOT_ONLY> struct FindWeakestEnemy final : EnemyFinder<Fixed> {
    FindWeakestEnemy() : EnemyFinder("Health") {}
    TreeStatus Run(const Bot& bot) override {
        return Store(AIHelpers::FindWeakestEnemy(bot.Frame, bot.TeamId(), BOT_ONLY));
    }
};

template <class Value> TreeStatus StoreIfAny(TreeSlot<Value>& slot, const std::optional<Value>& value) {
    if (value) {
        *slot = *value;
    }
    return SuccessIf(value.has_value());
}

class FindClosestEnemyToAvoid final : public Action {
    TreeSlot<Fixed> m_distance;

    TreeFields Fields() override { return {{"Distance", m_distance}}; }
    TreeStatus Run(const Bot& bot) override {
        const auto found =
            WithPlainDistance(AIHelpers::FindClosestEnemyToAvoid(bot.Frame, bot.Position(), bot.TeamId()));
        // Only the distance is stored, so EnemyFinder does not fit. The enemy pointer decides
        // whether there is a result, since Value holds something either way.
        return StoreIfAny(m_distance, found.Enemy ? std::optional(found.Value) : std::nullopt);
    }
};

// Places.

using Place = std::optional<FixedVector2>;

// Serves any record with a Transform2D. A static collider holds its position directly and gets the
// overload below, which wins over the template.
template <class Record> Place PlaceOf(const Record* record) {
    return record ? Place(record->Transform2D.Position) : std::nullopt;
}

inline Place PlaceOf(const StaticCollider2D* collider) {
    return collider ? Place(collider->Position) : std::nullopt;
}

// A further place needs only a function from Bot to Place and an entry in the table of tree types.
template <Place (*FIND)(const Bot&)> class FindPlace final : public Action {
    TreeSlot<FixedVector2> m_position;

    TreeFields Fields() override { return {{"Position", m_position}}; }
    TreeStatus Run(const Bot& bot) override { return StoreIfAny(m_position, FIND(bot)); }
};

inline Place ClosestCoin(const Bot& bot) {
    return PlaceOf(AIHelpers::FindClosest(bot.Frame.GetAllTriggerItems(), bot.Position()));
}

inline Place ClosestSpawner(const Bot& bot) {
    return PlaceOf(AIHelpers::FindClosestSpawner(bot.Frame, bot.Position()));
}

inline Place MyHatch(const Bot& bot) {
    return PlaceOf(AIHelpers::FindHatch(bot.Frame, bot.TeamId()));
}

inline Place MyTriggerButton(const Bot& bot) {
    return PlaceOf(AIHelpers::FindTriggerButton(bot.Frame, bot.TeamId()));
}

// The tag is looked for in the whole list, so the hatch of any team counts.
inline bool IsGemHatch(const StaticColliderInfo& collider) {
    return std::ranges::find(ZoduvAdizGameModeSpec::HATCH_TAGS, collider.Tag) !=
           ZoduvAdizGameModeSpec::HATCH_TAGS.end();
}

inline bool LiesInGemHatch(IBotFrame& frame, FixedVector2 position) {
    // The mode is tested first, so in any other mode no item counts as lying in a gem hatch.
    return Entity::CastToZoduvAdizGameMode(frame.GetGameModeEntity()) &&
           AIHelpers::IsInside(frame, position, IsGemHatch);
}

/// The nearest item that lies free, or with BY_VALUE the nearest of those worth the most.
template <bool BY_VALUE> Place BestCollectible(const Bot& bot) {
    Place best;
    // From 0 and the largest distance, a free item worth 0 can still win by being nearer. One
    // worth less than 0 is never taken.
    int bestValue = 0;
    Fixed bestDistance = Fixed::MAX_VALUE;
    for (const CarryableItem& item : bot.Frame.GetAllCarryableItems()) {
        const FixedVector2 position = item.Transform2D.Position;
        const Fixed distance = FixedVector2::DistanceSquared(position, bot.Position());
        // Without BY_VALUE all items tie at 0, and distance alone decides.
        const int value = BY_VALUE ? item.Fields.ItemSpec->ScoreValue : 0;
        // Against a best of value 2 at squared distance 9, value 3 at 100 wins, value 2 at 4 wins,
        // and value 1 at 1 loses.
        const bool isBetter = value > bestValue || (value == bestValue && distance < bestDistance);
        // The hatch test comes last, so it runs only for a free item that would win. The best is
        // replaced only when all three hold, so a carried item cannot shut out a lesser free one.
        if (isBetter && !item.Fields.Carrier && !LiesInGemHatch(bot.Frame, position)) {
            best = position;
            bestValue = value;
            bestDistance = distance;
        }
    }
    return best;
}

// Figures.

class GetMyHealth final : public Action {
    TreeSlot<Fixed> m_health;

    TreeFields Fields() override { return {{"Health", m_health}}; }
    TreeStatus Run(const Bot& bot) override {
        *m_health = AIHelpers::GetHealthFraction(bot.Self);
        return TreeStatus::Success;
    }
};

// Adds up worth, not number: items with a ScoreValue of 1 and 3 give 4.
inline int CarriedValue(IBotFrame& frame, const Character& character) {
    int value = 0;
    // Only the first CarriedItemCount entries are read; the rest of the array is not taken as
    // carried.
    for (const EntityHandle handle : character.Fields.CarriedItems.First(character.Fields.CarriedItemCount)) {
        // A handle that does not lead to a carryable item adds nothing.
        if (const CarryableItem* item = Entity::CastToCarryableItem(frame.GetEntity(handle))) {
            value += item->Fields.ItemSpec->ScoreValue;
        }
    }
    return value;
}

// COUNT is handed the bot's own character, which BotTask has already found, so no lookup can fail
// here.
template <int (*COUNT)(IBotFrame&, const Character&)> class GetMyCount final : public Action {
    TreeSlot<int> m_count;

    TreeFields Fields() override { return {{"Count", m_count}}; }
    TreeStatus Run(const Bot& bot) override {
        *m_count = COUNT(bot.Frame, bot.Self);
        return TreeStatus::Success;
    }
};

class GetCharacterStuffCount final : public Action {
    TreeSlot<int> m_characterId;
    TreeSlot<int> m_count;

    TreeFields Fields() override { return {{"CharacterId", m_characterId}, {"Count", m_count}}; }
    TreeStatus Run(const Bot& bot) override {
        const Character* character = AIHelpers::FindCharacter(bot.Frame, *m_characterId);
        // Here the character comes from an id and may be missing, so unlike GetMyCount this task
        // can fail.
        if (character) {
            *m_count = AIHelpers::GetCharacterStuffCount(bot.Frame, *character);
        }
        return SuccessIf(character);
    }
};

class GetAttackDistance final : public Action {
    TreeSlot<int> m_characterId;
    TreeSlot<Fixed> m_attackDistance;

    TreeFields Fields() override { return {{"CharacterId", m_characterId}, {"AttackDistance", m_attackDistance}}; }
    TreeStatus Run(const Bot& bot) override {
        const Character* character = AIHelpers::FindCharacter(bot.Frame, *m_characterId);
        // The distance is that of the character named by the id, which need not be the bot itself.
        if (character) {
            *m_attackDistance = AIHelpers::GetAttackDistance(*character);
        }
        return SuccessIf(character);
    }
};

} // namespace tussel::bot_tasks
