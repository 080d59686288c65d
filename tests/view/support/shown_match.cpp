/*
 * Sets up and drives the off-screen matches that view tests play. Stage brings up the host and
 * steps it frame by frame; ShownMatch then loads a scene, starts a local game, sends a record for
 * each seat and waits until the characters can act. Input goes through the pads: a test writes to
 * one and runs frames, and a provider in the scene turns it into simulation input when polled.
 */
#include "view/support/shown_match.h"

#include "app/state/application_state.h"
#include "match/runner/loadout.h"
#include "match/runner/map_components.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/item_catalog.h"
#include "net/connect_settings.h"
#include "scenes/game.h"
#include "sim/state/input/input_util.h"
#include "sim/systems/characters/character_system.h"
#include "view/entities/entity_view_updater.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

// Holds a reference to the match's pads, not a copy, so what a test writes counts from the next
// poll. The vector has to exist for as long as input is polled.
class ScriptedInput final : public SimInputProvider {
public:
    explicit ScriptedInput(std::vector<Controls>& pads) : m_pads(pads) {}

    Input PollInput(int player) override {
        Controls& pad = m_pads.at(player);
        return {.MovementX = InputUtil::CompressMovement(pad.Stick.X),
                .MovementY = InputUtil::CompressMovement(pad.Stick.Y),
                .DodgeAction = SimButton::FromState(std::exchange(pad.Dodge, false)),
                .SuperAbilityAction = SimButton::FromState(std::exchange(pad.Super, false)),
                .TapAction = SimButton::FromState(std::exchange(pad.Tap, false)),
                .HoldActionOn = SimButton::FromState(pad.Hold)};
    }

private:
    std::vector<Controls>& m_pads;
};

RuntimePlayer RecordOf(const Seat& seat, int index) {
    const ItemCatalog& catalog = ItemCatalog::Current();
    RuntimePlayer record =
        Loadout{&catalog.GetCharacter(seat.Character), &catalog.GetCharacterWeapon(seat.Character, seat.Weapon),
                &catalog.GetCharacterHat(seat.Character, seat.Hat)}
            .ToRecord();
    record.PlayerId = std::to_string(index);
    record.PlayerNumericId = index;
    // Seats without a team are dealt round the teams of the mode: with two teams, seats 0, 1, 2
    // and 3 get teams 0, 1, 0 and 1. This needs a current mode with at least one team, as the
    // remainder is taken by their number.
    record.TeamId =
        seat.Team >= 0 ? seat.Team : index % static_cast<int>(TusselMapData::CurrentMode()->TeamSizes.size());
    return record;
}

} // namespace

Stage::Stage() : m_host(HostOptions{m_data.Root(), WindowOfSize("1280x720")}) {
    SetUpGame({});
    // Kept outside the scene, because ShownMatch loads another scene later and m_sounds must still
    // be valid then.
    m_sounds = &World::Current().Kept().AddChild("HeardSounds").Add<HeardSounds>();
}

Stage::~Stage() {
    // Runs before the members are destroyed, so it judges what was logged up to this point.
    EXPECT_EQ(Log.Errors(), std::vector<std::string>());
}

void Stage::Step(int frames) {
    for (; frames > 0; --frames) {
        m_host.Step();
    }
}

void Stage::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step, so one that already holds runs no frame. Waiting
    // is counted in host steps, not by the clock, so a slow machine gets just as many frames.
    for (Seconds waited{}; !condition(); waited += OffscreenHost::STEP) {
        if (waited > Seconds(seconds)) {
            throw std::runtime_error("Gave up waiting.");
        }
        m_host.Step();
    }
}

void Stage::Shot(const std::string& name) {
    if (!std::getenv("TUSSEL_SHOTS")) {
        m_host.Step();
        return;
    }
    const Path folder = InstallDirectory() / "shots";
    std::filesystem::create_directories(folder);
    m_host.Screenshot().SavePng(folder / (name + ".png"));
}

int Stage::CountObjects(std::string_view name) {
    int count = 0;
    // The comparison adds 1 or 0, and the name must match whole.
    World::Current().Scene().ForEachInSubtree([&](const SceneObject& object) { count += object.Name == name; },
                                              Search::ActiveOnly);
    return count;
}

ShownMatch::ShownMatch(const std::vector<Seat>& seats, const std::string& scene, const std::function<void()>& prepare)
    : m_pads(seats.size()) {
    // So that the scene does not start a match of its own.
    ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Practice;
    World::Current().LoadScene(scene);
    Step();
    // Added after the load, so that it belongs to the new scene, and before the game starts, so
    // that it is there from the first poll.
    World::Current().Scene().AddChild("ScriptedInput").Add<ScriptedInput>(m_pads);
    if (prepare) {
        prepare();
    }

    const int count = static_cast<int>(seats.size());
    SimRunner& runner = SimUtil::StartGame({.ClientId = "Test",
                                            .PlayerCount = count,
                                            .StartParams = SimUtil::GetLocalStartParameters(),
                                            .BattleType = TusselMapData::CurrentMode()->BattleType},
                                           0);
    // Records are sent once the simulation has a frame, and the match is handed over once the
    // character system is enabled. Either wait throws after the default 30 seconds.
    RunUntil(SimUtil::FrameAvailable);
    for (int player = 0; player < count; ++player) {
        runner.SendPlayerData(player, RecordOf(seats[player], player));
    }
    RunUntil([] { return Frame().SystemIsEnabled<CharacterSystem>(); });
    // Drops the sounds of loading and starting, so that a test counts only what follows.
    Sounds().Played.clear();
}

Character& ShownMatch::Player(int index) {
    for (Character& character : Frame().GetAllCharacters()) {
        if (character.Fields.Player == PlayerSlot::FromIndex(index)) {
            return character;
        }
    }
    throw std::runtime_error(fmt::format("Player {} has no character.", index));
}

SceneObject& ShownMatch::View(int player) {
    return WeakHandle(EntityViewUpdater::ViewOf(Player(player).EntityRef()))->Owner();
}

void ShownMatch::Move(int player, FixedVector2 position) {
    Player(player).Transform2D.Position = position;
    Player(player).Transform2D.Rotation = 0;
    EntityViewUpdater::Instance()->SetTeleportOnce();
}

void ShownMatch::Place(int player, FixedVector2 position) {
    Move(player, position);
    Step();
}

} // namespace tussel::test
