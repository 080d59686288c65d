/*
 * Checks what the two team modes show: team colours, the intro's close-up, goal banners and
 * sounds, hatch doors with their buttons, and gems on their rock. Most tests start a match with
 * the local player on a chosen team, raise simulation events, step or run the match, and read the
 * mode's view object, found anew through ModeView. The intro is over too early for that, so
 * CloseupProbe is put into the scene during set-up and records it frame by frame.
 */
#include "engine/render/renderer.h"
#include "engine/ui/images.h"
#include "scenes/kit/theme.h"
#include "sim/state/events/events.h"
#include "view/camera/game_camera.h"
#include "view/hud/death_ui_manager.h"
#include "view/hud/target_indicator.h"
#include "view/modes/team_mode_views.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

constexpr const char* GEMS = "ZoduvAdizGameMode";
constexpr const char* BALL = "ZezoveDoruGameMode";

TeamModeView& ModeView() {
    return *World::Current().Find<TeamModeView>();
}

/// Of the first door of a side.
Color DoorColor(int side) {
    return ModeView().TeamBasedRenderers[side].front()->Properties.GetColor("_TintColor");
}

/// The local player on a team of its choice, with one opponent.
test::ShownMatch MatchAsTeam(const char* scene, int team) {
    // The opponent takes the other team: 1 - 0 is 1 and 1 - 1 is 0.
    return test::ShownMatch{{{"Vevaz", "", "", team}, {"Dadi", "", "", 1 - team}}, scene};
}

TEST(TeamModeViews, ShowTheLocalPlayersTeamInBlueFromEitherSide) {
    for (const char* scene : {GEMS, BALL}) {
        for (const int team : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} team {}", scene, team));
            test::ShownMatch match = MatchAsTeam(scene, team);
            const bool swapped = team == 1;
            EXPECT_EQ(ModeView().TeamScoreImages[0]->Tint, swapped ? Theme::RED : Theme::BLUE);
            EXPECT_EQ(ModeView().TeamScoreImages[1]->Tint, swapped ? Theme::BLUE : Theme::RED);
            // Doors are judged by whether blue outweighs red, not by an exact theme colour as the
            // score images are.
            EXPECT_EQ(DoorColor(0).B > DoorColor(0).R, !swapped);
            // Compared as a string view, because == on two char pointers would compare addresses
            // instead of text.
            if (scene == std::string_view(BALL)) {
                // The goal that the local team scores in lies on the other side.
                EXPECT_EQ(World::Current().Find<TargetIndicator>()->TargetWorldPosition.x > 0, !swapped);
            }
            match.Shot(fmt::format("team_mode_{}_team_{}", scene, team));
        }
    }
}

/// Keeps the last picture of the intro's close-up: where the camera was, and where each character stood. Given an
/// offset, it first moves the second player there from the local player, before the close-up is framed.
class CloseupProbe final : public Component {
public:
    int Players = 0;
    // Holds a value only until the move is made.
    std::optional<FixedVector2> MoveSecondBy;
    Vector3 Eye;
    Vector3 Forward;
    std::vector<Vector3> Characters;

private:
    // Works on the late update and copies plain values, so the test can still read them when the
    // camera has moved on from the close-up.
    void OnLateUpdate() override {
        using enum GameCamera::CameraState;
        const GameCamera* camera = GameCamera::Instance();
        if (!camera || !camera->Player()) {
            return;
        }
        // The high camera comes before the close-up, so a move made now is in place when the
        // close-up is framed.
        if (MoveSecondBy && camera->State() == HighCamera) {
            const FixedVector2 player = test::ShownMatch::Player(0).Transform2D.Position;
            // The exchange empties the optional as it reads it, so later frames with the high
            // camera do not move the player again.
            test::ShownMatch::Move(1, player + *std::exchange(MoveSecondBy, std::nullopt));
        }
        if (camera->State() != PlayerCloseup) {
            return;
        }
        Eye = camera->Owner().Position();
        Forward = camera->Owner().Forward();
        // Each frame of the close-up replaces the one before, which leaves its last frame. Without
        // the clearing, the list would grow past the number of players.
        Characters.clear();
        for (int player = 0; player < Players; ++player) {
            Characters.push_back(test::ShownMatch::View(player).Position());
        }
    }
};

/// The intro's close-up, over which "READY?" shows, is of the local player's face. It turns only for someone who stands
/// between its camera and the player, as a team mate does at the gem mode's start.
TEST(TeamModeViews, TheIntroTurnsOnlyForSomeoneBetweenItsCameraAndThePlayer) {
    struct Case {
        const char* Name;
        const char* Scene;
        /// From the local player to the second, who is then the only other; none for four at the mode's start points.
        std::optional<FixedVector2> Offset;
        /// Degrees about the up axis.
        float Turn;
    };
    const Case cases[] = {
        {"a team mate 3.5 behind, at the start of the gem mode", GEMS, std::nullopt, 30},
        {"a team mate 6 behind, at the start of the ball mode, out of view", BALL, std::nullopt, 0},
        {"2 behind, close enough to hide the player at 30° either way", GEMS, FixedVector2{0, -2}, 55},
        {"just behind the camera", GEMS, FixedVector2{0, -5}, 0},
        {"behind, off to the side beyond a body's width", GEMS, FixedVector2{1.3_fx, -3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<test::Seat> seats =
            c.Offset ? std::vector<test::Seat>{{"Vevaz"}, {"Dadi"}}
                     : std::vector<test::Seat>{{"Vevaz"}, {"Dadi"}, {"Vor"}, {"DevuRavov"}};
        WeakHandle<CloseupProbe> probe;
        // The callback adds the probe while the match is being set up, since by the time the
        // constructor returns the close-up must already be recorded. It also passes on the offset
        // and how many characters to record.
        test::ShownMatch match{seats, c.Scene, [&] {
                                   probe = World::Current().Scene().AddChild("Probe").Add<CloseupProbe>();
                                   probe->Players = static_cast<int>(seats.size());
                                   probe->MoveSecondBy = c.Offset;
                               }};
        // If the close-up was missed, the list is empty and the indexing below would be out of
        // range, so the test stops here.
        ASSERT_EQ(probe->Characters.size(), seats.size());
        // The angle is measured from the z axis towards x: a forward of (0, 1) gives 0 degrees and
        // (1, 0) gives 90.
        EXPECT_NEAR(ToDegrees(std::atan2(probe->Forward.x, probe->Forward.z)), c.Turn, 0.5f);

        const Vector3 player = probe->Characters[0];
        const Vector2 sight(player.x - probe->Eye.x, player.z - probe->Eye.z);
        // A cosine above 0.99 keeps the player within about 8 degrees of the middle of the view,
        // so the camera turns around the player and not away.
        EXPECT_GT(Dot(Normalized(sight), Normalized(Vector2(probe->Forward.x, probe->Forward.z))), 0.99f);
        for (size_t other = 1; other < seats.size(); ++other) {
            const Vector3 position = probe->Characters[other];
            const Vector2 offset(position.x - probe->Eye.x, position.z - probe->Eye.z);
            // How far along the line from camera to player the other stands, 0 being the camera
            // and 1 the player. With a sight of (0, 4) and an offset of (1, 2) it is 8 / 16 = 0.5;
            // the nearest point is then (0, 2), and the distance of 1 from it is just too small to
            // pass. Outside 0 to 1 the other is behind the camera or beyond the player and hides
            // nothing.
            const float along = Dot(offset, sight) / Dot(sight, sight);
            if (along >= 0 && along <= 1) {
                EXPECT_GT(Length(offset - sight * along), 1.0f) << "player " << other << " hides the player";
            }
        }
    }
}

TEST(TeamModeViews, AGoalCheersForTheLocalTeamAndGroansForTheOther) {
    test::ShownMatch match = MatchAsTeam(BALL, 1);
    // The cast is unchecked and holds because the ball scene's mode view is of this type.
    const auto& manager = static_cast<ZezoveDoruManager&>(ModeView());
    struct Goal {
        int Team;
        std::string_view Sound;
        WeakHandle<SceneObject> Banner;
    };
    // The local player is on team 1, so a goal by team 1 is the one to cheer.
    for (const Goal& goal : {Goal{1, "ambience/arena_positive", manager.Goal},
                             Goal{0, "ambience/arena_negative", manager.OpponentsGoal}}) {
        // Drops the sounds of the start and of the previous goal, so that the count of 1 covers
        // this goal alone.
        match.Sounds().Played.clear();
        // Put up by hand, so that finding it gone after the goal shows that the goal took it down.
        World::Current().Find<DeathUIManager>()->SetDeathUIActive(true);
        EventAddScore score;
        score.Score = 1;
        score.TeamId = goal.Team;
        match.Raise(score);
        match.Step();
        EXPECT_EQ(match.Sounds().Count(goal.Sound), 1) << goal.Sound;
        EXPECT_TRUE(goal.Banner->IsActive());
        EXPECT_FALSE(World::Current().Find<DeathUIManager>()->DeathCanvas->IsActive());
        match.Run(2);
        EXPECT_FALSE(goal.Banner->IsActive());
    }
}

TEST(TeamModeViews, HatchDoorsOpenAndClose) {
    test::ShownMatch match = MatchAsTeam(GEMS, 0);
    const HatchDoors& east = ModeView().Hatches[1];
    EventOpenHatch open;
    open.HatchId = 1;
    match.Raise(open);
    match.Run(1);
    // An open door stands up from the floor.
    const auto height = [](const HatchDoors& hatch) { return hatch.Top->FindChild("Panel")->Position().y; };
    EXPECT_GT(height(east), 0.5f);
    // The event names hatch 1 only, so the other serves as the control and has to stay flat.
    EXPECT_LT(height(ModeView().Hatches[0]), 0.2f);
    EventCloseHatch close;
    close.HatchId = 1;
    match.Raise(close);
    match.Run(1);
    EXPECT_LT(height(east), 0.2f);
}

TEST(TeamModeViews, AHatchButtonShowsItsSidesColourWhileClosedAndWhiteWhileOpen) {
    for (const int team : {0, 1}) {
        SCOPED_TRACE(fmt::format("team {}", team));
        test::ShownMatch match = MatchAsTeam(GEMS, team);
        const auto& manager = static_cast<ZoduvAdizManager&>(ModeView());
        const auto button = [&](int side) {
            // Reads the first renderer below the button, through the same colour property as
            // DoorColor.
            return manager.LargeButtons[side]->FindInChildren<Renderer>()->Properties.GetColor("_TintColor");
        };
        for (const int side : {0, 1}) {
            // Compared with the door instead of a fixed colour, since which side is blue depends
            // on the local team.
            EXPECT_EQ(button(side), DoorColor(side)) << "side " << side;
            EventOpenHatch open;
            open.HatchId = side;
            match.Raise(open);
            // One step is enough: the colour switches at once, unlike the doors, which the test
            // above gives a second to move.
            match.Step();
            EXPECT_EQ(button(side), Color::WHITE);
            EventCloseHatch close;
            close.HatchId = side;
            match.Raise(close);
            match.Step();
            EXPECT_EQ(button(side), DoorColor(side)) << "side " << side;
        }
        // Just north of its own hatch's button, which it leaves alone.
        const Vector3 own = manager.LargeButtons[team]->Position();
        // Only for the picture: the player is put 2.5 along z from the button of its own side, and
        // no check follows.
        match.Place(0, {Fixed::FromFloat(own.x), Fixed::FromFloat(own.z + 2.5f)});
        match.Run(1.5);
        match.Shot(fmt::format("team_mode_gems_buttons_team_{}", team));
    }
}

TEST(TeamModeViews, GemsGrowOnTheirRockByHeightAndOneFallsOffAtEachHit) {
    test::ShownMatch match = MatchAsTeam(GEMS, 0);
    match.Run(0.5);
    const SceneObject* rock = World::Current().Scene().FindDescendant("GemRockLeft");
    ASSERT_NE(rock, nullptr);
    const GemRock& gemRock = rock->Get<GemRock>();
    // Gems may already hang there after the first half second, so the checks below count from this
    // number.
    const int before = test::Stage::CountObjects("RockGem");
    // Both gems share the rock's place on the plane and differ only in height, the middle value of
    // the position. At 0 and 5 they lie beyond the two ends of the row of slots.
    for (const Fixed height : {Fixed(0), Fixed(5)}) {
        EventCreateItem gem;
        gem.SpawnerId = 0;
        gem.Position = {Fixed::FromFloat(rock->Position().x), height, Fixed::FromFloat(rock->Position().z)};
        match.Raise(gem);
    }
    match.Step();
    EXPECT_EQ(test::Stage::CountObjects("RockGem"), before + 2);
    // Below every slot it hangs on the lowest; above them all on the highest.
    EXPECT_EQ(gemRock.NonGroundBones.front()->FindChild("RockGem") != nullptr, true);
    // The bones run from the lowest to the highest, so the gem from height 5 is looked for on the
    // last.
    EXPECT_EQ(gemRock.NonGroundBones.back()->FindChild("RockGem") != nullptr, true);

    EventHitSpawner hit;
    hit.SpawnerId = 0;
    match.Raise(hit);
    match.Step();
    // Two gems were added and one hit takes off one, which leaves one more than before.
    EXPECT_EQ(test::Stage::CountObjects("RockGem"), before + 1);
}

} // namespace
} // namespace tussel
