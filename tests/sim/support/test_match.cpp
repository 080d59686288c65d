/*
 * Runs a match for tests by doing what a session would do: it turns pads into inputs, attaches
 * player records, simulates, and collects the events. The constructor adds a plain floor and a
 * dummy character to the content. Start then creates the frame, and Tick advances it; before Start
 * there is no frame, so nothing that uses one may be called. Play combines these steps and leaves
 * the characters in place and ready to act.
 */
#include "sim/support/test_match.h"

#include "lockstep/navigation/sim_map.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/input/input_util.h"
#include "sim/systems/characters/character_system.h"

#include <gtest/gtest.h>

namespace tussel {

void PrintTo(Fixed value, std::ostream* out) {
    *out << value.ToString();
}

void PrintTo(FixedVector2 value, std::ostream* out) {
    *out << '(' << value.X.ToString() << ", " << value.Y.ToString() << ')';
}

namespace test {
namespace {

void AddFloor(AssetDatabase& assets) {
    auto& map = assets.Add<SimMap>(TEST_FLOOR);
    for (const FixedVector2 side : {FixedVector2::UP, FixedVector2::DOWN, FixedVector2::LEFT, FixedVector2::RIGHT}) {
        StaticCollider2D& wall = map.StaticColliders.emplace_back();
        wall.Layer = "Environment";
        // The walls are 2 thick and centred 21 from the origin, so their inner faces lie at 20 and
        // leave a floor of 40. Their length of 44 is that floor plus a thickness at both ends,
        // which closes the corners.
        wall.Position = side * 21;
        wall.Shape = side.X == 0 ? ShapeConfig::Box(44, 2) : ShapeConfig::Box(2, 44);
    }
    map.NavMeshes["NavMesh"] = {};
    // Comes last, when the colliders and the navigation mesh are in place.
    map.Loaded();
}

void AddDummy(AssetDatabase& assets) {
    assets.Add<BasicAttackSpec>("TestFists");
    assets.Add<SpecialAttackSpec>("TestWeapon").BasicAttackSpec = {"TestFists"};
    auto& hat = assets.Add<SuperAbilitySpec>("TestHat");
    hat.SuperLengthSec = 1;
    hat.CarryItemHeight = 2;

    auto& dummy = assets.Add<CharacterSpec>(TEST_DUMMY);
    dummy.Speed = 4;
    dummy.Shape = ShapeConfig::Circle(0.5_fx);
    dummy.Height = 1.5_fx;
    dummy.View = TEST_DUMMY;
    dummy.DamageableSpec = {"DamageableCharacterSpec"};
    dummy.Weapons = {{"TestWeapon"}};
    dummy.Hats = {{"TestHat"}};
    dummy.AttackDefense = {{.Attack = 100, .Defense = 1000}};
    // Joins the collection of the real content, which must therefore be loaded already.
    assets.Find<CharacterCollection>("CharacterCollection")->Characters.push_back({TEST_DUMMY});
}

// Called from Start rather than from the constructor, so that weapons and hats added by a test in
// between are offered as well.
template <class Spec> void OfferAll(const AssetDatabase& assets, std::vector<AssetLink<Spec>>& choices) {
    for (const Spec* spec : assets.All<Spec>()) {
        choices.push_back({spec->Guid});
    }
}

/// Lets go of what lasts one tick.
Bytes TakeInput(Pad& pad) {
    // Reading Dodge, Super and Tap through exchange also clears them. This happens even when
    // RawBytes replaces the result, so presses made for that tick are used up too. Without an Aim
    // the angle is sent as 0.
    const Input input{.MovementX = InputUtil::CompressMovement(pad.Stick.X),
                      .MovementY = InputUtil::CompressMovement(pad.Stick.Y),
                      .ForceRotationAngle = pad.Aim ? InputUtil::CompressAngle(FixedMath::Atan2(pad.Aim->Y, pad.Aim->X))
                                                    : std::uint8_t{0},
                      .DodgeAction = SimButton::FromState(std::exchange(pad.Dodge, false)),
                      .SuperAbilityAction = SimButton::FromState(std::exchange(pad.Super, false)),
                      .TapAction = SimButton::FromState(std::exchange(pad.Tap, false)),
                      .HoldActionOn = SimButton::FromState(pad.Hold)};
    Bytes bytes = pad.RawBytes ? *pad.RawBytes : input.Encode();
    pad.RawBytes.reset();
    return bytes;
}

// Copies an event as its real type, found by comparing its ID with each listed type; the fold
// stops at the first match. For a type outside the list the result is null, which Events and
// EventIds would dereference, so a new event type has to be added to the list in Clone.
template <class... Events> std::unique_ptr<SimEventBase> CloneAs(const SimEventBase& event) {
    std::unique_ptr<SimEventBase> copy;
    (void)((event.Id() == Events::ID && (copy = std::make_unique<Events>(static_cast<const Events&>(event)))) || ...);
    return copy;
}

std::unique_ptr<SimEventBase> Clone(const SimEventBase& event) {
    return CloneAs<EventCameraZoom, EventCharacterAction, EventSyncedCharacterAction, EventCharacterDamaged,
                   EventCharacterSpecialAnimation, EventCharacterDied, EventCharacterCreated, EventCharacterSpawned,
                   EventCharacterPositionReset, EventCharacterRemoved, EventSpawnEffect, EventDevuRavovTeleportLeave,
                   EventDevuRavovTeleportArrive, EventItemSelectionTimerDone, EventMatchStarted, EventMatchEnded,
                   EventViewEntityCreated, EventProjectileHit, EventHitSpawner, EventCreateItem, EventAddScore,
                   EventOpenHatch, EventCloseHatch, EventRoundReset, EventIntroFinished, EventTutorialStateChanged,
                   EventTutorialWallRemoved>(event);
}

} // namespace

TestMatch::TestMatch(std::string map, SimGame::SystemFactory systems)
    : m_map(std::move(map)), m_game(std::move(systems)) {
    AddFloor(Assets());
    AddDummy(Assets());
}

TestMatch::~TestMatch() {
    // A non-fatal check, because the destructor also runs while an exception from TickUntil or
    // Player unwinds the test. A test that provokes errors has to take them out of the Log first.
    EXPECT_EQ(Log.Errors(), std::vector<std::string>{});
}

void TestMatch::Start(int playerCount) {
    auto& dummy = Edit<CharacterSpec>(TEST_DUMMY);
    OfferAll(Assets(), dummy.Weapons);
    OfferAll(Assets(), dummy.Hats);
    // Must be set before NewFrame, which passes SessionConfig on to the game.
    SessionConfig.PlayerCount = playerCount;
    m_frame = NewFrame();
    m_game.InitializeFrame(*m_frame);
    // Collects what was raised during initialization, so those events come before the ones of the
    // first tick.
    KeepEvents();
}

std::unique_ptr<Frame> TestMatch::NewFrame() {
    const RuntimeConfig config{.Seed = Seed, .Map = {m_map}, .SimulationConfig = {SimulationConfig::DEFAULT_GUID}};
    auto frame = m_game.CreateFrame(SessionConfig, RuntimeConfig::ToByteArray(config));
    // The game hands out a pointer to a base type. Ownership moves to the new pointer through
    // release, so the frame has one owner throughout.
    return std::unique_ptr<tussel::Frame>(static_cast<tussel::Frame*>(frame.release()));
}

// Without a Team each player gets its own index as team, which makes everyone an opponent of
// everyone else.
RuntimePlayer TestMatch::RecordOf(int player, const Fighter& fighter) {
    return {.CharacterSpecName = fighter.Character,
            .WeaponSpecName = fighter.Weapon,
            .HatSpecName = fighter.Hat,
            .PlayerNumericId = player,
            .TeamId = fighter.Team.value_or(player)};
}

void TestMatch::Join(int player, const Fighter& fighter) {
    SendRecord(player, RuntimePlayer::ToByteArray(RecordOf(player, fighter)));
}

// Keeps the bytes unchecked until the next tick, so a test can send a malformed record. A second
// record for the same player before that tick replaces the first.
void TestMatch::SendRecord(int player, ByteView record) {
    m_records[player] = Bytes(record.begin(), record.end());
}

void TestMatch::Play(const std::vector<Fighter>& fighters) {
    const int count = static_cast<int>(fighters.size());
    Start(count);
    for (int player = 0; player < count; ++player) {
        Join(player, fighters[player]);
    }
    // Characters are looked up and placed only after this wait, once CharacterSystem is enabled.
    TickUntil([&] { return m_frame->SystemIsEnabled<CharacterSystem>(); });
    for (int player = 0; player < count; ++player) {
        Character& character = Player(player);
        character.Transform2D.Position = fighters[player].Position.value_or(character.Transform2D.Position);
        if (fighters[player].Facing) {
            character.Transform2D.Rotation = FPUtil::ForwardRotation(*fighters[player].Facing);
        }
    }
}

void TestMatch::Tick(int count) {
    for (; count > 0; --count) {
        ++m_frame->Number;
        // Blank takes the frame's number, so the number has to be raised first.
        m_frame->Inputs = LockstepTickInputSet::Blank(m_frame->Number, SessionConfig.PlayerCount).Inputs;
        for (LockstepTickInput& input : m_frame->Inputs) {
            input.Data = TakeInput(m_pads[input.PlayerIndex]);
            // Bound by reference so that the reset below empties the stored record and it is sent
            // only once.
            if (std::optional<Bytes>& record = m_records[input.PlayerIndex]) {
                input.SetPlayerData(*record, input.PlayerIndex + 1);
                record.reset();
            }
        }
        m_game.Simulate(*m_frame);
        KeepEvents();
    }
}

// The condition is tested before each tick: if it holds already, nothing is simulated and the
// result is 0. With a limit of 5 it is tested once more after the fifth tick before this throws.
int TestMatch::TickUntil(const std::function<bool()>& done, int limit) {
    int ticks = 0;
    for (; !done(); ++ticks) {
        if (ticks == limit) {
            throw std::runtime_error(fmt::format("still waiting after {} ticks", limit));
        }
        Tick();
    }
    return ticks;
}

Character& TestMatch::Player(int index) {
    for (Character& character : m_frame->GetAllCharacters()) {
        if (character.Fields.Player == PlayerSlot::FromIndex(index)) {
            return character;
        }
    }
    throw std::runtime_error(fmt::format("player {} has no character", index));
}

std::vector<int> TestMatch::EventIds() const {
    std::vector<int> ids;
    ids.reserve(m_events.size());
    for (const auto& event : m_events) {
        ids.push_back(event->Id());
    }
    return ids;
}

void TestMatch::KeepEvents() {
    // The frame lists its newest event first. Inserting each one at the same index turns the order
    // round: with A and B kept and C then D raised, D gives A B D, and C then gives A B C D. An
    // index is used because inserting may invalidate iterators.
    const auto earlier = std::ssize(m_events);
    for (const SimEventBase* event = m_frame->NewestEvent(); event; event = event->Next) {
        m_events.insert(m_events.begin() + earlier, Clone(*event));
    }
    // Only after the walk, and needed so that the next call does not collect the same events
    // again.
    m_frame->Reset();
}

} // namespace test
} // namespace tussel
