/*
 * Each test answers at once with Success or Failure. Those built on Condition need a bot in an
 * update, while the two comparisons work on slots and plain numbers alone and so stand on
 * TreeConditional. LevelTest keeps its question in Admits, which can be asked with a level and no
 * bot, and Run asks that same function. The two hatch tests share CountInMyHatch.
 */
#pragma once

/// The tests that a bot's tree can make.

#include "sim/systems/bots/tasks/bot_task.h"
#include "sim/systems/characters/character_system.h"

namespace tussel::bot_tasks {

/// A test of the bot's level and nothing else. A bot keeps its level for the whole match, so its trees can have these
/// decided when it is bound (level_trees.h).
class LevelTest : public Condition {
public:
    // Must depend on nothing but the level, since an answer taken when the tree is loaded stands
    // for the whole match.
    virtual bool Admits(BotDifficulty level) const = 0;

private:
    // Final, so that a subclass cannot add a condition that Admits would not show.
    TreeStatus Run(const Bot& bot) final { return SuccessIf(Admits(bot.Variables.GetBotDifficulty())); }
};

template <BotDifficulty... LEVELS> class IfDifficulty final : public LevelTest {
public:
    // For Medium and Hard this unfolds to level == Medium || level == Hard, so Easy gives false.
    bool Admits(BotDifficulty level) const override { return ((level == LEVELS) || ...); }
};

class IfBotAction final : public Condition {
    TreeSlot<BotAction> m_action;

    TreeFields Fields() override { return {{"Action", m_action}}; }
    TreeStatus Run(const Bot& bot) override { return SuccessIf(bot.Variables.GetBotAction() == *m_action); }
};

template <bool (*CAN)(const Character&)> class IfAble final : public Condition {
    TreeStatus Run(const Bot& bot) override { return SuccessIf(CAN(bot.Self)); }
};

using IfCanActivateSpecialAbility = IfAble<CharacterSystem::CanActivateSuperAbility>;
using IfCanPickUpCollectible = IfAble<CharacterSystem::CharacterCanPickUp>;

/// The sign of `comparison` says which: greater, equal or less.
template <class Number> TreeStatus Compare(Number value, int comparison, Number reference) {
    // Only the sign counts: with value 3 and reference 5, a comparison of -1 or -7 succeeds, while
    // 0 and 1 fail.
    if (comparison == 0) {
        return SuccessIf(value == reference);
    }
    return SuccessIf(comparison > 0 ? value > reference : value < reference);
}

template <class Number, class Constant> class CompareWithConstant final : public TreeConditional {
    TreeSlot<Number> m_value;
    int m_comparison = 0;
    Constant m_reference{};

    TreeFields Fields() override {
        return {{"Value", m_value}, {"Comparison", m_comparison}, {"Reference", m_reference}};
    }
    TreeStatus OnUpdate() override {
        // A float reference is turned into Fixed first, so the comparison itself is made in fixed
        // point.
        if constexpr (std::is_floating_point_v<Constant>) {
            return Compare(*m_value, m_comparison, Fixed::FromFloat(m_reference));
        } else {
            return Compare(*m_value, m_comparison, m_reference);
        }
    }
};

template <class Number> class CompareValues final : public TreeConditional {
    TreeSlot<Number> m_first;
    int m_comparison = 0;
    TreeSlot<Number> m_second;

    TreeFields Fields() override { return {{"Value1", m_first}, {"Comparison", m_comparison}, {"Value2", m_second}}; }
    TreeStatus OnUpdate() override { return Compare(*m_first, m_comparison, *m_second); }
};

class RandomProbability final : public Condition {
    int m_percent = 50;

    TreeFields Fields() override { return {{"Probability", m_percent}}; }
    TreeStatus Run(const Bot& bot) override { return SuccessIf(AIHelpers::RollPercent(bot.Frame, m_percent)); }
};

/// The larger of this tick's and the last tick's counts, since this tick's may not be complete. Only in the gem mode.
inline std::optional<HatchCounter> CountInMyHatch(const Bot& bot) {
    const ZoduvAdizGameMode* mode = Entity::CastToZoduvAdizGameMode(bot.Frame.GetGameModeEntity());
    // No value, rather than zeros, tells callers that there is nothing to count here.
    if (!mode || !mode->Fields.HatchCounters1.Contains(bot.TeamId())) {
        return std::nullopt;
    }
    const HatchCounter& one = mode->Fields.HatchCounters1[bot.TeamId()];
    const HatchCounter& other = mode->Fields.HatchCounters2[bot.TeamId()];
    // Each figure takes its own maximum, so the result can mix the ticks: gems 4 and 2 with foes 0
    // and 1 give 4 gems and 1 foe.
    return HatchCounter{std::max(one.GemCount, other.GemCount),
                        std::max(one.FriendCharacterCount, other.FriendCharacterCount),
                        std::max(one.FoeCharacterCount, other.FoeCharacterCount)};
}

class EnsureNoFriendsInMyHatch final : public Condition {
    TreeStatus Run(const Bot& bot) override {
        const auto inHatch = CountInMyHatch(bot);
        // Without a counter this fails, so an unknown count is not taken for an empty hatch.
        return SuccessIf(inHatch && inHatch->FriendCharacterCount == 0);
    }
};

class HaveGemsOrFoesInMyHatch final : public Condition {
    TreeSlot<int> m_gemCount;

    TreeFields Fields() override { return {{"GemCount", m_gemCount}}; }
    TreeStatus Run(const Bot& bot) override {
        const auto inHatch = CountInMyHatch(bot);
        // Leaves before the slot is written. Past this point the gem count is stored even if the
        // test then fails.
        if (!inHatch) {
            return TreeStatus::Failure;
        }
        *m_gemCount = inHatch->GemCount;
        // Foes alone are enough, so Success can come with a gem count of 0.
        return SuccessIf(inHatch->GemCount > 0 || inHatch->FoeCharacterCount > 0);
    }
};

} // namespace tussel::bot_tasks
