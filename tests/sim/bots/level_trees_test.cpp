/*
 * Checks how a behavior tree outline is cut down once the bot level is known. Each table row gives
 * a tree, a level and the tree expected from them, and a single test runs DecideLevelTests over
 * all rows. Rows whose input and result are the same guard shapes that have to be left alone, such
 * as tests under an aborting chain.
 */
#include "base/json.h"
#include "sim/systems/bots/bot_brains.h"
#include "sim/systems/bots/level_trees.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

// Root and Decided are JSON text of a node: a bare string is a task without children or settings,
// while an object can carry both.
struct LevelCase {
    std::string_view Name;
    BotDifficulty Level;
    std::string_view Root;
    std::string_view Decided;
};

// For Hard, IfHard passes and is dropped, and the other two sequences fail on their level tests.
// The Sequence and the Selector, each left with one child, give way to it, so Idle alone remains.
// For Medium, both tests of the second sequence pass and DoNothing remains. For Easy, only the
// last sequence passes and Wait remains.
constexpr std::string_view BY_LEVEL = R"({"Task": "Selector", "Children": [
    {"Task": "Sequence", "Children": ["IfHard", "Idle"]},
    {"Task": "Sequence", "Children": ["IfMediumOrHard", "IfMedium", "DoNothing"]},
    {"Task": "Sequence", "Children": ["IfEasy", "Wait"]}]})";

// Whole matches show that the shipped trees play the same once decided; these are the shapes that must stay put.
const LevelCase LEVEL_CASES[] = {
    {"ByLevelHard", BotDifficulty::Hard, BY_LEVEL, R"("Idle")"},
    {"ByLevelMedium", BotDifficulty::Medium, BY_LEVEL, R"("DoNothing")"},
    {"ByLevelEasy", BotDifficulty::Easy, BY_LEVEL, R"("Wait")"},
    {"BreatherOfAnotherLevelGoes", BotDifficulty::Hard,
     R"({"Task": "Selector", "Children": [{"Task": "Sequence", "Children": ["IfEasy", "Wait"]}, "Idle", "DoNothing"]})",
     R"({"Task": "Selector", "Children": ["Idle", "DoNothing"]})"},
    {"TestAfterACounterStays", BotDifficulty::Hard,
     R"({"Task": "Selector", "Children": [{"Task": "Sequence", "Children": ["SkipCounter", "IfEasy", "Wait"]}, "Idle"]})",
     R"({"Task": "Selector", "Children": [{"Task": "Sequence", "Children": ["SkipCounter", "IfEasy", "Wait"]}, "Idle"]})"},
    {"FailingChainUnderAnotherParentBecomesItsTest", BotDifficulty::Hard,
     R"({"Task": "Inverter", "Children": [{"Task": "Sequence", "Children": ["IfEasy", "Wait"]}]})",
     R"({"Task": "Inverter", "Children": ["IfEasy"]})"},
    {"ChainInAChainOfItsKindGivesItsChildren", BotDifficulty::Hard,
     R"({"Task": "Sequence", "Children": [{"Task": "Sequence", "Children": ["Idle", "DoNothing"]},
                                         {"Task": "Selector", "Children": ["Wait", "Idle"]}]})",
     R"({"Task": "Sequence", "Children": ["Idle", "DoNothing", {"Task": "Selector", "Children": ["Wait", "Idle"]}]})"},
    {"AbortingSequenceKeepsItsTests", BotDifficulty::Hard,
     R"({"Task": "Sequence", "abortType": "Self", "Children": ["IfHard", "Idle"]})",
     R"({"Task": "Sequence", "abortType": "Self", "Children": ["IfHard", "Idle"]})"},
    // Once the aborting chain fails, its test watches the rest of the inner Selector, and not DoNothing after it.
    {"TreeWithAnAbortStaysWhole", BotDifficulty::Easy,
     R"({"Task": "Selector", "Children": [{"Task": "Selector", "Children": [
         {"Task": "Sequence", "abortType": "LowerPriority", "Children": ["IfCanPickUpCollectible", "Idle"]}, "Wait"]},
         {"Task": "Sequence", "Children": ["IfEasy", "DoNothing"]}]})",
     R"({"Task": "Selector", "Children": [{"Task": "Selector", "Children": [
         {"Task": "Sequence", "abortType": "LowerPriority", "Children": ["IfCanPickUpCollectible", "Idle"]}, "Wait"]},
         {"Task": "Sequence", "Children": ["IfEasy", "DoNothing"]}]})"},
    {"DisabledTestIsNoTest", BotDifficulty::Hard,
     R"({"Task": "Sequence", "Children": [{"Task": "IfEasy", "Disabled": true}, "Idle"]})",
     R"({"Task": "Sequence", "Children": [{"Task": "IfEasy", "Disabled": true}, "Idle"]})"},
};

TEST(LevelTrees, DecideOnlyWhatTheLevelAloneDecides) {
    for (const LevelCase& shape : LEVEL_CASES) {
        SCOPED_TRACE(shape.Name);
        // The tree goes in under the key Root, and the result is read back from the same key.
        const Json outline = Json::Object{{"Root", Json::Parse(shape.Root)}};
        const Json decided = DecideLevelTests(outline, shape.Level, BotTreeTypes());
        // Comparing dumps of parsed values evens out the spacing and line breaks of the table's
        // texts, while the order of children still counts.
        EXPECT_EQ(decided.At("Root").Dump(), Json::Parse(shape.Decided).Dump());
    }
}

} // namespace
} // namespace tussel::test
