/*
 * Starts matches through the scene loader and through SimUtil::StartGame, then checks what stands
 * in the world afterwards: seats, runner, bot brains, cameras and names. The scene tests follow
 * one order: create a Stage, write the settings and CurrentMatchType, load the scene, then step
 * until the expected state can be read. The match type has to be set before LoadScene, because it
 * decides whether the same kind of scene starts a match by itself or stays idle. The end of a
 * match, or a failed start, is judged by SimRunner::Default() being null and by searches for
 * leftover objects.
 */
#include "app/state/application_state.h"
#include "app/state/scene_names.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "match/relay/behavior_tree_callbacks.h"
#include "match/runner/player_informations.h"
#include "match/runner/sim_util.h"
#include "sim/state/characters/character_spec.h"
#include "view/camera/game_camera.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

TEST(LocalMatch, TheTrainingRoomStartsWithTheStoredSelectionAndLeavingEndsTheRunnerAndTheBrains) {
    test::Stage stage;
    UserSettings::Set(Setting::SELECTED_CHARACTER, std::string("Vor"));
    ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::PredefinedLocal;
    World::Current().LoadScene(SceneNames::TRAINING_ROOM);
    // The local character turns up some steps after the load, so the wait has to come before
    // GetLocalCharacter() is dereferenced.
    stage.RunUntil([] { return SimUtil::GetLocalCharacter() != nullptr; });
    EXPECT_EQ(SimUtil::GetLocalCharacter()->Spec().Guid, "VorSpec");
    EXPECT_FALSE(World::Current().FindAll<SimUtil::BehaviorTreeCallbacks>().empty());

    bool left = false;
    // The callback may run later than this call, so the flag is read after two steps and has to
    // outlive them.
    SimUtil::LeaveMatch([&] { left = true; });
    stage.Step(2);
    EXPECT_TRUE(left);
    EXPECT_EQ(SimRunner::Default(), nullptr);
    EXPECT_TRUE(World::Current().FindAll<SimUtil::BehaviorTreeCallbacks>(Search::IncludeInactive).empty());
}

TEST(LocalMatch, APredefinedMatchFillsEverySeatAtLevelOneWithTeamsTakingTurns) {
    // Both passes build a new Stage, so the second match does not start on top of the first.
    for (const bool firstIsBot : {false, true}) {
        SCOPED_TRACE(firstIsBot ? "the first player is a bot" : "the first player plays");
        test::Stage stage;
        UserSettings::Set(Setting::DEBUG_FIRST_PLAYER_IS_ALWAYS_BOT, firstIsBot);
        UserSettings::Set(Setting::SELECTED_CHARACTER, std::string("Vor"));
        ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::PredefinedLocal;
        World::Current().LoadScene("ZoduvAdizGameMode");
        stage.RunUntil([] { return SimUtil::GetLocalCharacter() != nullptr; });

        // Stops here if seats are missing, since the loop below reads a record for all four.
        ASSERT_EQ(SimRunner::Default()->LocalPlayers().size(), 4);
        for (int seat = 0; seat < 4; ++seat) {
            const RuntimePlayer* record = SimUtil::CurrentFrame()->GetPlayerData(PlayerSlot::FromIndex(seat));
            ASSERT_NE(record, nullptr) << seat;
            EXPECT_EQ(record->PlayerId, std::to_string(seat));
            // Seats 0 and 2 belong to team 0, seats 1 and 3 to team 1.
            EXPECT_EQ(record->TeamId, seat % 2) << seat;
            // The setting affects seat 0 alone: without it seats 1 to 3 are bots, with it all four
            // are.
            EXPECT_EQ(record->IsBot, firstIsBot || seat != 0) << seat;
            EXPECT_EQ(std::tie(record->CharacterLevel, record->WeaponLevel, record->HatLevel),
                      std::make_tuple(1, 1, 1));
        }
        if (!firstIsBot) {
            EXPECT_EQ(SimUtil::GetLocalCharacter()->Spec().Guid, "VorSpec");
        }
    }
}

TEST(LocalMatch, AMapSceneOpenedForAnOnlineMatchOrAReplayStartsNothingByItselfAndEnablesItsCamera) {
    for (const auto type : {ApplicationState::MatchType::Online, ApplicationState::MatchType::Replay}) {
        const bool replay = type == ApplicationState::MatchType::Replay;
        SCOPED_TRACE(replay ? "a replay" : "an online match");
        test::Stage stage;
        ApplicationState::Instance().CurrentMatchType = type;
        World::Current().LoadScene("ArenaGameMode");
        stage.Run(1);
        EXPECT_EQ(SimRunner::Default(), nullptr);
        // One of the two cameras is expected to be off in either pass, so both searches include
        // inactive objects and a camera that is off can still be asked for its state.
        EXPECT_EQ(World::Current().Find<GameCamera>(Search::IncludeInactive)->IsEnabled(), !replay);
        EXPECT_EQ(World::Current().Find<ReplayCamera>(Search::IncludeInactive)->IsEnabled(), replay);
    }
}

TEST(LocalMatch, ANetworkedStartWithoutARoomFailsAndLeavesNoRunner) {
    test::Stage stage;
    SimRunner::StartParameters parameters = SimUtil::GetLocalStartParameters("ArenaGameMode");
    // The parameters are those of a local match; switching the mode is what makes a room
    // necessary.
    parameters.GameMode = LockstepMode::Multiplayer;
    EXPECT_THROW(SimUtil::StartGame({.ClientId = "a", .PlayerCount = 4, .StartParams = std::move(parameters)}, 0),
                 std::logic_error);
    // Gives the world two steps to drop what the failed start had created. The searches include
    // inactive objects, so a leftover that was merely switched off would count too.
    stage.Step(2);
    EXPECT_EQ(SimRunner::Default(), nullptr);
    EXPECT_TRUE(World::Current().FindAll<SimRunner>(Search::IncludeInactive).empty());
    EXPECT_TRUE(World::Current().FindAll<SimUtil::BehaviorTreeCallbacks>(Search::IncludeInactive).empty());
}

TEST(LocalMatch, ACharacterWithoutAPlayerRecordGoesByTheFallbackNameEvenInAReplay) {
    test::ShownMatch match{{{"Vevaz"}, {"Dadi"}}, "ArenaGameMode", [] {
                               ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Replay;
                           }};
    // The match has two players, in slots 0 and 1, so slot 3 is a well-formed slot without a
    // record, while the default slot names no player at all.
    const struct {
        std::string_view Case;
        PlayerSlot Player;
    } orphans[] = {{"no player", PlayerSlot{}}, {"a seat that nobody filled", PlayerSlot::FromIndex(3)}};
    for (const auto& orphan : orphans) {
        SCOPED_TRACE(orphan.Case);
        // A cache of its own: the health bars have already named everyone.
        PlayerInformations& names = World::Current().Scene().AddChild("names").Add<PlayerInformations>();
        names.ReplayedPlayers = {{.Number = 1, .Name = "ANNA"}};
        Character& character = test::ShownMatch::Player(1);
        character.Fields.Player = orphan.Player;
        const std::string name = names.GetPlayerName(character.EntityRef());
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find('#'), std::string::npos) << name;
        EXPECT_FALSE(SimUtil::GetName(character.EntityRef()).empty());
        // With slot 1 back the character has a record again, yet the name must stay the one cached
        // above. It also hands the next pass the character as the match made it.
        character.Fields.Player = PlayerSlot::FromIndex(1);
        EXPECT_EQ(names.GetPlayerName(character.EntityRef()), name) << "a character keeps its first name";
    }
}

} // namespace
} // namespace tussel
