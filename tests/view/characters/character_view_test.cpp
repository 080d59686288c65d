/*
 * Checks how a character's view follows the simulation in a running two-player match: animation,
 * effects, sounds, tint, weapon, widgets and camera. Tests act through pads, by raising events or
 * by writing to the frame directly, then run the match for a while and look at the scene. Predict
 * and Cancel work as a pair: the event that Predict returns carries the tick and content by which
 * Cancel takes it back. The fixture lets the match run before each test, so the views are already
 * in place.
 */
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "menus/catalog/item_catalog.h"
#include "sim/state/events/events.h"
#include "view/camera/game_camera.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_visuals.h"
#include "view/entities/entity_view_updater.h"
#include "view/hud/character_plate.h"
#include "view/hud/death_ui_manager.h"
#include "view/hud/healthbar.h"
#include "view/input/ui_manager.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

using Action = CharacterActionType;

// One name for the local player's slash effects, so that a test can count them whichever attack
// made them.
constexpr const char* SLASH = "sample_slash";

/// Vevaz, the local player, stands in reach of Dadi.
class CharacterView : public testing::Test {
protected:
    CharacterView() {
        // The two stand 1.5 apart, near enough for the tap in the hit test to land.
        Match.Place(0, {0, 1});
        Match.Place(1, {0, 2.5_fx});
        Actions(0).EffectsOverride.SlashEffects.fill(SLASH);
        Match.Run(2.5);
    }

    // Looks the view up on each call, so it also finds the new view after a restart.
    static CharacterActions& Actions(int player) { return test::ShownMatch::View(player).Get<CharacterActions>(); }
    static CharacterVisuals& Visuals(int player) { return test::ShownMatch::View(player).Get<CharacterVisuals>(); }
    static Animator& AnimatorOf(int player) { return *Actions(player).GetAnimator(); }
    static Renderer& Body(int player) { return AnimatorOf(player).Owner().Get<Renderer>(); }
    // An alpha of zero means that no tint is showing.
    static Color Tint(int player) { return Body(player).Properties.GetColor("_TintColor"); }
    /// Of the live widgets of that kind, how many show each character, in the order of the players.
    template <class Widget> static std::vector<int> WidgetsPerPlayer() {
        std::vector<int> counts;
        for (const int player : {0, 1}) {
            // Inactive widgets count too, so a hidden leftover shows up as a duplicate. Those
            // already being destroyed are left out, as they are still found until they go.
            const auto widgets = World::Current().FindAll<Widget>(Search::IncludeInactive);
            counts.push_back(static_cast<int>(std::ranges::count_if(widgets, [&](const Widget* widget) {
                return !widget->IsBeingDestroyed() &&
                       widget->CharacterRef() == test::ShownMatch::Player(player).EntityRef();
            })));
        }
        return counts;
    }
    static std::string_view State(int player) {
        const Animator& animator = AnimatorOf(player);
        // During a blend the state being entered counts, so a test can see what an action led to
        // after a single step.
        return (animator.IsInTransition() ? animator.NextState() : animator.CurrentState()).Name;
    }

    /// An action of the local player, as a prediction delivers it.
    EventCharacterAction Predict(Action action, int ticksAhead) {
        EventCharacterAction event;
        event.Character = Match.Player(0).EntityRef();
        // A positive offset names a tick that the match has not reached, a negative one a tick
        // already past. Each call also steps the match, so offsets of 5 and 6 in a row from frame
        // N give ticks N + 5 and N + 7.
        event.Frame = Match.Frame().Number + ticksAhead;
        event.Type = action;
        Match.Raise(event);
        Match.Step();
        return event;
    }

    void Cancel(const EventCharacterAction& event) {
        // The tick and the hash code identify the action, so the event must be passed just as
        // Predict returned it.
        SimRunner::Default()->Game().OnEventCancelled(event.Frame, event.GetHashCode());
        Match.Step();
    }

    void Hit(int victim, int dealer, int damage, DamageStyle style) {
        // Changes the simulation without a step, so the view reacts once the caller runs the
        // match.
        Match.Player(victim).ApplyDamage(
            Match.Frame(), {.DamageDealer = Match.Player(dealer).Handle, .Damage = damage, .DamageStyle = style});
    }

    test::ShownMatch Match{{{"Vevaz"}, {"Dadi"}}, "ZoduvAdizGameMode"};
};

TEST(CharacterActions, ALateActionIsPlayedFasterUpToALimit) {
    // The first result equals 0.2 / (0.2 - 0.05). By the same sum 0.0833 would give about 1.71 and
    // 0.2 would divide by zero, and both are held at 1.5. An action of no length plays at its
    // normal speed.
    EXPECT_FLOAT_EQ(CharacterActions::CalculateSpeedMultiplier(0.05f, 0.2f), 4.0f / 3);
    EXPECT_EQ(CharacterActions::CalculateSpeedMultiplier(0.0833f, 0.2f), 1.5f);
    EXPECT_EQ(CharacterActions::CalculateSpeedMultiplier(0.2f, 0.2f), 1.5f);
    EXPECT_EQ(CharacterActions::CalculateSpeedMultiplier(1, 0), 1);
}

TEST_F(CharacterView, ACancelledAttackLosesItsEffectsAndGivesWayToWhatStillRuns) {
    const auto load = Predict(Action::HoldStart, 5);
    const std::string_view loading = State(0);
    const auto attack = Predict(Action::BasicAttack, 6);
    EXPECT_EQ(Match.CountObjects(SLASH), 1);
    EXPECT_NE(State(0), loading);

    Cancel(attack);
    EXPECT_EQ(Match.CountObjects(SLASH), 0);
    // The earlier action was not cancelled, so its state comes back instead of Idle.
    EXPECT_EQ(State(0), loading);

    Cancel(load);
    EXPECT_EQ(State(0), "Idle");
}

TEST_F(CharacterView, AnActionThatWasReturnedToCanBeCancelledToo) {
    const auto first = Predict(Action::BasicAttack, 5);
    // The dodge is taken back as soon as it has been shown, which makes the attack the current
    // action again. Its slash must be there, and must still go when the attack itself is
    // cancelled.
    Cancel(Predict(Action::Dodge, 6));
    EXPECT_EQ(Match.CountObjects(SLASH), 1);
    Cancel(first);
    EXPECT_EQ(Match.CountObjects(SLASH), 0);
    EXPECT_EQ(State(0), "Idle");
}

TEST_F(CharacterView, ANewActionEndsTheEffectsOfUnverifiedOnesOnly) {
    // Three ticks late, so it plays faster to catch up, and its tick is past by the time the next
    // action comes.
    Predict(Action::BasicAttack, -3);
    EXPECT_GT(AnimatorOf(0).GetFloat("ActionAnimationSpeed"), 1.3f);
    Predict(Action::ComboAttack1, 5);
    const auto last = Predict(Action::ComboAttack2, 6);
    // The same event once more must add neither effect nor sound.
    Match.Raise(last);
    // One slash is from the late attack and one from the last. The slash of ComboAttack1, whose
    // tick was still ahead, ended when the next action began. The sounds are not taken back, hence
    // three.
    EXPECT_EQ(Match.CountObjects(SLASH), 2);
    EXPECT_EQ(Match.Sounds().Count("character/vevaz_attack"), 3);
}

TEST_F(CharacterView, AHitFreezesTheAttackerAndFlashesTheVictim) {
    Match.Pad(0).Tap = true;
    Match.RunUntil([&] { return Match.CountObjects("character_hit") == 1; }, 1);
    // Raised by the frame of its own tick, in a match that predicts nothing: it is on time.
    EXPECT_EQ(AnimatorOf(0).GetFloat("ActionAnimationSpeed"), 1);
    // Held weakly because the effect may be spent and destroyed before it is looked at again
    // below.
    const WeakHandle<ParticleSystem> slash = World::Current().FindObject(SLASH)->Get<ParticleSystem>();
    const SceneObject& shaken = *Match.View(0).FindChild("CharacterMeshBase");
    EXPECT_EQ(AnimatorOf(0).Speed, 0);
    EXPECT_TRUE(slash->IsPaused());
    EXPECT_NE(shaken.LocalPosition(), Vector3());
    EXPECT_EQ(Tint(1), (Color{1, 0, 0, 0.6f}));
    EXPECT_EQ(Tint(0).A, 0);
    EXPECT_EQ(Match.Sounds().Count("character/character_hit_normal"), 1);
    Match.Shot("character_hit");

    Match.Run(0.4);
    EXPECT_EQ(AnimatorOf(0).Speed, 1);
    // Either outcome will do: the slash has ended and is gone, or it plays on.
    EXPECT_FALSE(slash && slash->IsPaused());
    EXPECT_EQ(shaken.LocalPosition(), Vector3());
    EXPECT_EQ(Tint(1).A, 0);

    Match.RunUntil([&] { return Match.CountObjects("character_heal") > 0; }, 6);
    Match.Run(0.4);
    Match.Shot("character_heal");
}

// The podium shows the match's own character views.
TEST_F(CharacterView, ShowsNeitherHealingNorDizzinessOnceTheMatchIsOver) {
    Hit(1, 0, 1, DamageStyle::Knockdown);
    Match.Run(0.4);
    // Without this the zero count at the end would prove nothing.
    ASSERT_EQ(Match.CountObjects("character_dizzy"), 1);
    Match.Raise(EventMatchEnded{});
    Match.Player(0).Damageable.Health /= 2;
    // The step lets the view see the lower health, so that the increase below would count as
    // healing if the match were still on.
    Match.Step();
    Match.Player(0).Damageable.Health += 10;
    Match.Run(0.2);
    EXPECT_EQ(Match.CountObjects("character_dizzy"), 0);
    EXPECT_EQ(Match.CountObjects("character_heal"), 0);
}

TEST_F(CharacterView, RunningRaisesDustAndOnlyTheLocalPlayerIsHeardAndShownUnsmoothed) {
    Match.Pad(0).Stick = {1, 0};
    Match.Pad(1).Stick = {-1, 0};
    Match.Run(0.7);
    Match.Shot("character_run");
    const auto& dust = Match.View(1).FindChild("RunDust")->Get<ParticleSystem>();
    EXPECT_TRUE(AnimatorOf(1).GetBool("Running"));
    EXPECT_TRUE(dust.IsPlaying());
    EXPECT_EQ(Match.Sounds().Count("footstep/footstep_generic"), 2);
    // Exact equality is meant: the local view sits right on the simulated position.
    EXPECT_EQ(Match.View(0).Position().x, Match.Player(0).Transform2D.Position.X.ToFloat());
    // This player runs towards negative X, so a view that trails behind has the larger X.
    EXPECT_GT(Match.View(1).Position().x, Match.Player(1).Transform2D.Position.X.ToFloat());
    EXPECT_EQ(GameCamera::Instance()->Player(), &Match.View(0));

    Match.Pad(1).Stick = {};
    Match.Pad(0).Stick = {0, -1};
    Match.Pad(0).Dodge = true;
    // Short enough to fall within the dodge, while the white tint still shows.
    Match.Run(0.18);
    Match.Shot("character_dodge");
    EXPECT_FALSE(AnimatorOf(1).GetBool("Running"));
    EXPECT_EQ(Tint(0), (Color{1, 1, 1, 0.35f}));
    EXPECT_EQ(Match.CountObjects("character_dodge"), 1);
    Match.Run(0.5);
    EXPECT_EQ(Tint(0).A, 0);
    EXPECT_FALSE(dust.IsPlaying());
}

TEST_F(CharacterView, TheDeadVanishAndComeBackBlinking) {
    Hit(1, 0, 1, DamageStyle::Knockdown);
    Match.Run(0.4);
    Match.Shot("character_down");
    EXPECT_EQ(Match.CountObjects("character_dizzy"), 1);
    EXPECT_EQ(Match.Sounds().Count("character/character_hit_hard"), 1);
    // Remembers how far the fall had played. Death must carry on from beyond that point instead of
    // making a character on the ground fall again.
    const float fallen = AnimatorOf(1).CurrentState().NormalizedTime;

    Match.Player(1).Damageable.Health = 0;
    Match.RunUntil([&] { return State(1) == "Die"; }, 0.1);
    EXPECT_GT(AnimatorOf(1).CurrentState().NormalizedTime, fallen);
    Match.Run(1.9);
    // Still visible 1.9 seconds after the death animation began and hidden at 2.15, so the body
    // vanishes at around two seconds.
    EXPECT_TRUE(Body(1).IsEnabled());
    Match.Run(0.25);
    Match.Shot("character_death");
    EXPECT_FALSE(Body(1).IsEnabled());
    EXPECT_EQ(Match.CountObjects("character_death"), 1);

    Match.Player(1).Fields.SpawnPosition = {2, 1};
    Match.RunUntil([&] { return Match.Player(1).Damageable.Alive; });
    // Being alive in the simulation comes first; the body appears within the next tenth of a
    // second.
    EXPECT_FALSE(Body(1).IsEnabled());
    Match.Run(0.1);
    Match.Shot("character_spawn");
    EXPECT_TRUE(Body(1).IsEnabled());
    EXPECT_EQ(State(1), "Idle");
    Match.Run(2.1);
    // By now the blinking must have ended with the body shown. Regaining health by a respawn must
    // not look like healing either.
    EXPECT_TRUE(Body(1).IsEnabled());
    EXPECT_EQ(Match.CountObjects("character_heal"), 0);
}

TEST_F(CharacterView, TheCameraLooksAtWhereTheLocalPlayerDiedUntilItSpawnsAgain) {
    const GameCamera& camera = *GameCamera::Instance();
    ASSERT_EQ(camera.State(), GameCamera::CameraState::MatchView);
    // The other player dies first, to show that the camera leaves its match view for the local
    // player's death alone.
    Hit(1, 0, Match.Player(1).Damageable.Health, DamageStyle::Normal);
    Match.Run(0.2);
    ASSERT_FALSE(Match.Player(1).Damageable.Alive);
    EXPECT_EQ(camera.State(), GameCamera::CameraState::MatchView);

    Hit(0, 1, Match.Player(0).Damageable.Health, DamageStyle::Normal);
    Match.Run(0.2);
    ASSERT_FALSE(Match.Player(0).Damageable.Alive);
    EXPECT_EQ(camera.State(), GameCamera::CameraState::DeathView);
    Match.Run(1.5);
    Match.Shot("camera_death_view");
    Match.Player(0).Fields.SpawnPosition = {2, 1};
    Match.RunUntil([&] { return Match.Player(0).Damageable.Alive; });
    Match.Step();
    EXPECT_EQ(camera.State(), GameCamera::CameraState::MatchView);
}

TEST_F(CharacterView, ACharacterRevivedAtOnceStaysVisibleWithItsControlsAndOneBar) {
    Match.Player(0).Damageable.Health = 0;
    Match.Run(0.5);
    // Cuts the wait short, so the character is back before the two seconds after which the dead
    // vanish.
    Match.Player(0).Damageable.RespawnTimer = 0;
    Match.RunUntil([&] { return Match.Player(0).Damageable.Alive; }, 0.1);
    // Its blinking would show it again, whatever had hidden it.
    Match.Player(0).Damageable.InvulnerabilityTimer = 0;
    // Long enough for a vanishing left over from the death to strike, if the revival had not
    // called it off.
    Match.Run(2);
    EXPECT_TRUE(Body(0).IsEnabled());
    EXPECT_EQ(Match.CountObjects("character_death"), 0);
    EXPECT_TRUE(UIManager::Instance()->MoveJoystick->Owner().IsActive());
    EXPECT_FALSE(World::Current().Find<DeathUIManager>()->DeathCanvas->IsActive());
    EXPECT_EQ(WidgetsPerPlayer<Healthbar>(), (std::vector{1, 1}));
}

TEST_F(CharacterView, OnlyACharacterThatTheFrameHasGetsAPlateAndOnlyOne) {
    const EntityRefCharacter known = Match.Player(1).EntityRef();
    // The second reference has the right index but another version, so it names an entity that the
    // frame does not have. The first repeats a creation already handled, which must not lead to a
    // second plate.
    for (const EntityRefCharacter character : {known, EntityRefCharacter(known.Index, known.Version + 1)}) {
        EventCharacterCreated created;
        created.Character = character;
        Match.Raise(created);
    }
    Match.Step();
    EXPECT_EQ(WidgetsPerPlayer<CharacterPlate>(), (std::vector{1, 1}));
    EXPECT_EQ(Match.Log.Errors(),
              std::vector<std::string>{"Failed to find character in frame, cancelling plate creation!"});
    Match.Log.Clear();
}

TEST_F(CharacterView, TheWeaponStaysHiddenWhileAnyoneHidesItAndMaterialsComeBack) {
    CharacterVisuals& visuals = Visuals(0);
    visuals.SetWeaponEnabled(false, "A");
    visuals.SetWeaponEnabled(false, "B");
    // Each caller hides the weapon under its own key. A gives up its claim here, but B's still
    // holds.
    visuals.SetWeaponEnabled(true, "A");
    EXPECT_FALSE(visuals.Weapon()->IsActive());
    visuals.SetWeaponEnabled(true, "B");
    EXPECT_TRUE(visuals.Weapon()->IsActive());

    const auto& weapon = visuals.Weapon()->Get<Renderer>();
    const auto usual = weapon.Materials();
    const MaterialRef& metal = Material::Load("metal");
    // The flag tells whether the weapon changes along with the body.
    visuals.ChangeMaterial(metal, false);
    EXPECT_EQ(Body(0).Materials()[0], metal);
    EXPECT_EQ(weapon.Materials(), usual);
    visuals.ChangeMaterial(metal, true);
    EXPECT_EQ(weapon.Materials()[0], metal);
    visuals.ResetMaterials();
    EXPECT_EQ(weapon.Materials(), usual);

    // With the simulation paused, the carried count changes only as the test sets it.
    SimUtil::PauseSim();
    for (const int carried : {1, 0}) {
        Match.Player(0).Fields.CarriedItemCount = carried;
        Match.Step();
        EXPECT_EQ(visuals.Weapon()->IsActive(), carried == 0);
    }
}

TEST_F(CharacterView, ARestartFromASnapshotGivesEachCharacterOneViewBarAndPlateAndTheCameraItsPlayer) {
    // Tick and bytes must belong to the same frame, and both have to be taken before the shutdown
    // ends the match.
    const int tick = Match.Frame().Number;
    const Bytes snapshot = Match.Frame().Serialize();
    SimRunner::Default()->Shutdown();
    Match.Step();
    // Shows that the old views are gone, so those counted below come from the restart.
    EXPECT_TRUE(World::Current().FindAll<EntityViewRoot>().empty());

    SimUtil::StartGameReconnect(tick, snapshot);
    Match.Run(0.5);
    EXPECT_EQ(World::Current().FindAll<CharacterActions>().size(), 2);
    EXPECT_EQ(WidgetsPerPlayer<Healthbar>(), (std::vector{1, 1}));
    EXPECT_EQ(WidgetsPerPlayer<CharacterPlate>(), (std::vector{1, 1}));
    EXPECT_EQ(Visuals(1).Weapon()->Name, ItemCatalog::Current().GetCharacterWeapon("Dadi", "").Model);
    EXPECT_EQ(GameCamera::Instance()->Player(), &Match.View(0));
}

} // namespace
} // namespace tussel
