#include "app/state/application_state.h"
#include "app/state/scene_names.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "match/relay/behavior_tree_callbacks.h"
#include "match/runner/sim_util.h"
#include "sim/state/characters/character_spec.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

TEST(LocalMatch, TheTrainingRoomStartsWithTheStoredSelectionAndLeavingEndsTheRunnerAndTheBrains) {
    test::Stage stage;
    UserSettings::Set(Setting::SELECTED_CHARACTER, std::string("Vor"));
    ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::PredefinedLocal;
    World::Current().LoadScene(SceneNames::TRAINING_ROOM);
    stage.RunUntil([] { return SimUtil::GetLocalCharacter() != nullptr; });
    EXPECT_EQ(SimUtil::GetLocalCharacter()->Spec().Guid, "VorSpec");
    EXPECT_FALSE(World::Current().FindAll<SimUtil::BehaviorTreeCallbacks>().empty());

    bool left = false;
    SimUtil::LeaveMatch([&] { left = true; });
    stage.Step(2);
    EXPECT_TRUE(left);
    EXPECT_EQ(SimRunner::Default(), nullptr);
    EXPECT_TRUE(World::Current().FindAll<SimUtil::BehaviorTreeCallbacks>(Search::IncludeInactive).empty());
}

TEST(LocalMatch, ANetworkedStartWithoutARoomFailsAndLeavesNoRunner) {
    test::Stage stage;
    SimRunner::StartParameters parameters = SimUtil::GetLocalStartParameters("ArenaGameMode");
    parameters.GameMode = LockstepMode::Multiplayer;
    EXPECT_THROW(SimUtil::StartGame({.ClientId = "a", .PlayerCount = 4, .StartParams = std::move(parameters)}, 0),
                 std::logic_error);
    stage.Step(2);
    EXPECT_EQ(SimRunner::Default(), nullptr);
    EXPECT_TRUE(World::Current().FindAll<SimRunner>(Search::IncludeInactive).empty());
    EXPECT_TRUE(World::Current().FindAll<SimUtil::BehaviorTreeCallbacks>(Search::IncludeInactive).empty());
}

} // namespace
} // namespace tussel
