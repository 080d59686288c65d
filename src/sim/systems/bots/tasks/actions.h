/*
 * Tasks built on Action receive the bot in Run and act by calling input helpers on the frame, by
 * writing a slot or by noting a decision in the bot's variables. Values pass between tasks through
 * slots: ChooseAttackType writes an attack type that AttackCharacter reads when both are bound to
 * the same variable. DoNothing and SkipCounter stand directly on TreeAction, so they need neither
 * a bot nor a frame.
 */
#pragma once

/// The tasks that press a bot's buttons or note its decision. None of them takes more than one update.

#include "lockstep/physics/static_collider.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/systems/bots/tasks/movement.h"

namespace tussel::bot_tasks {

class DoNothing final : public TreeAction {};

/// A gate that opens on its first call, and then once in every Count calls.
class SkipCounter final : public TreeAction {
    TreeSlot<int> m_count;
    int m_counter = 0;

    TreeFields Fields() override { return {{"Count", m_count}}; }
    TreeStatus OnUpdate() override {
        // With a Count of 3 the first call stores 3 and succeeds, the next two step down to 2 and
        // 1 and fail, and the fourth succeeds again. A Count of 1 or less lets every call through.
        if (m_counter > 1) {
            --m_counter;
            return TreeStatus::Failure;
        }
        // Count is read only when the gate opens, so a changed value takes effect from the next
        // opening.
        m_counter = *m_count;
        return TreeStatus::Success;
    }
    void OnReset() override { m_counter = 0; }
};

// PRESS returns nothing, so Success means that the button was pressed, not that the game acted on
// it.
template <void (*PRESS)(IBotFrame&, int)> class PressButton final : public Action {
    TreeStatus Run(const Bot& bot) override {
        PRESS(bot.Frame, bot.Id());
        return TreeStatus::Success;
    }
};

class ChooseAttackType final : public Action {
    TreeSlot<Fixed> m_distance;
    int m_specialPercent = 0;
    TreeSlot<BotAttack> m_attackType;

    TreeFields Fields() override {
        return {{"Distance", m_distance}, {"SpecialAttackProbability", m_specialPercent}, {"AttackType", m_attackType}};
    }
    // Succeeds whatever the helper chose; the choice is only stored, for another task to act on.
    TreeStatus Run(const Bot& bot) override {
        *m_attackType = AIHelpers::ChooseAttackType(bot.Frame, bot.Self, *m_distance, m_specialPercent);
        return TreeStatus::Success;
    }
};

/// Fails for a target that is missing, hidden or out of reach.
class AttackCharacter final : public Action {
    TreeSlot<int> m_characterId;
    TreeSlot<BotAttack> m_attackType;
    TreeSlot<bool> m_attackAlways;

    TreeFields Fields() override {
        return {{"CharacterId", m_characterId}, {"AttackType", m_attackType}, {"AttackAlways", m_attackAlways}};
    }
    TreeStatus Run(const Bot& bot) override {
        const Character* target = AIHelpers::FindCharacter(bot.Frame, *m_characterId);
        // The order matters: a missing target stops the chain before it is dereferenced, and the
        // attack is tried only once the line to the target is clear.
        return SuccessIf(target &&
                         AIHelpers::IsDirectlyVisible(bot.Frame, bot.Position(), target->Transform2D.Position) &&
                         AIHelpers::AttackCharacter(bot.Frame, bot.Self, *target, *m_attackType, *m_attackAlways));
    }
};

class AttackClosestSpawner final : public Action {
    TreeStatus Run(const Bot& bot) override {
        const Spawner* spawner = AIHelpers::FindClosestSpawner(bot.Frame, bot.Position());
        if (!spawner) {
            return TreeStatus::Failure;
        }
        const FixedVector2 offset = spawner->Transform2D.Position - bot.Position();
        if (offset.SqrMagnitude() > SPAWNER_HIT_DISTANCE_SQUARED) {
            return TreeStatus::Failure;
        }
        // The same direction goes to the stick and to the forced rotation, so the tap is aimed at
        // the spawner whichever way the bot faced before.
        const FixedVector2 direction = offset.Normalized();
        AIHelpers::InputMovement(bot.Frame, bot.Id(), direction);
        AIHelpers::InputForceRotation(bot.Frame, bot.Id(), direction);
        AIHelpers::InputTap(bot.Frame, bot.Id());
        return TreeStatus::Success;
    }
};

/// Throws when the bot stands in the hatch, or faces it from so near that it cannot miss.
class ThrowStuffToHatch final : public Action {
    static constexpr Fixed MAX_THROWING_DISTANCE = 3;
    // About 43 degrees to each side, so the outer two of the three lines tested are some 86
    // degrees apart.
    static constexpr Fixed SPREAD_RADIANS = 0.75_fx;

    TreeStatus Run(const Bot& bot) override {
        // The hatch is looked up only for a bot that carries something, so empty hands and a
        // missing hatch end in the same failure.
        const StaticCollider2D* hatch =
            bot.Self.IsCarryingItems() ? AIHelpers::FindHatch(bot.Frame, bot.Self.Fields.TeamId) : nullptr;
        if (!hatch) {
            return TreeStatus::Failure;
        }
        // Inside the hatch the bot is turned toward the hatch's position, so its old facing does
        // not matter. Outside, no turn is made, and the facing it already has must pass the test.
        if (AIHelpers::IsInside(bot.Frame, bot.Position(), hatch->Tag)) {
            AIHelpers::InputForceRotation(bot.Frame, bot.Id(), (hatch->Position - bot.Position()).Normalized());
        } else if (!FacesSquarely(bot, hatch->Tag)) {
            return TreeStatus::Failure;
        }
        AIHelpers::InputTap(bot.Frame, bot.Id());
        return TreeStatus::Success;
    }

    static bool FacesSquarely(const Bot& bot, std::string_view tag) {
        const auto leadsThere = [&](FixedVector2 direction) {
            const FixedVector2 end = bot.Position() + direction * MAX_THROWING_DISTANCE;
            return AIHelpers::IsDirectlyVisible(bot.Frame, bot.Position(), end, tag, Pathfinder::GOAL_LINE_TAG);
        };
        const FixedVector2 forward = bot.Self.ForwardDirection();
        // The facing becomes an angle so that the spread can be added and subtracted, and each
        // result is turned back into a direction.
        const Fixed rotation = FPUtil::ForwardRotation(forward);
        return leadsThere(forward) && leadsThere(FPUtil::ForwardDirection(rotation - SPREAD_RADIANS)) &&
               leadsThere(FPUtil::ForwardDirection(rotation + SPREAD_RADIANS));
    }
};

// Leaves the frame untouched. Success says that the decision was noted, not that the bot has got
// away.
class SetBotRunAway final : public Action {
    TreeStatus Run(const Bot& bot) override {
        bot.Variables.BotAction_RunAway();
        return TreeStatus::Success;
    }
};

class SetBotFollowCharacter final : public Action {
    TreeSlot<int> m_characterId;

    TreeFields Fields() override { return {{"CharacterId", m_characterId}}; }
    TreeStatus Run(const Bot& bot) override {
        bot.Variables.BotAction_FollowCharacter(*m_characterId);
        return TreeStatus::Success;
    }
};

// DECIDE is the member of AIVariables that takes the position, so one class serves both the plain
// point and the spawner as destination.
template <void (AIVariables::*DECIDE)(FixedVector2)> class SetBotDestination final : public Action {
    TreeSlot<FixedVector2> m_position;

    TreeFields Fields() override { return {{"Position", m_position}}; }
    TreeStatus Run(const Bot& bot) override {
        (bot.Variables.*DECIDE)(*m_position);
        return TreeStatus::Success;
    }
};

} // namespace tussel::bot_tasks
