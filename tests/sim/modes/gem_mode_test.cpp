/*
 * Plays the gem mode from the rocks that grow gems, through carrying and throwing, to the hatches
 * that swallow them once somebody stands on the matching button. The fixture knocks gems loose and
 * hands them to players, and events and mode fields tell what followed. Other tests set up rare
 * states directly: a full item pool, broken rock counts, and characters destroyed while a gem or
 * button still refers to them. Spec edits come before Play wherever the starting state depends on
 * them.
 */
#include "sim/modes/mode_test_steps.h"
#include "sim/state/characters/character_creation_util.h"
#include "sim/state/items/spawner_spec.h"
#include "sim/state/modes/zoduv_adiz_game_mode_spec.h"

namespace tussel::test {
namespace {

using enum WinState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr FixedVector2 OPEN_FLOOR{0, 2};

struct GemMode : testing::Test {
    TestMatch Match{GEM_MAP};

    ZoduvAdizGameModeFields& Mode() { return Match.Frame().GetZoduvAdizGameMode()->Fields; }
    Spawner& Rock(int id) { return *Match.Frame().GetSpawner({id, 2}); }

    // Earlier events are cleared so that the first created entity is the gem from this blow. The
    // rock must have a gem to give and the pool room for it, or the lookup throws.
    CarryableItem& KnockLoose(int rock) {
        Match.ClearEvents();
        Rock(rock).TakeDamage(Match.Frame());
        Match.Tick();
        return *Match.Frame().GetCarryableItem(Match.Events<EventViewEntityCreated>().at(0).Entity);
    }

    CarryableItem& GemOnTheFloor() {
        CarryableItem& gem = KnockLoose(0);
        // One and a half seconds for the gem to come to rest, so that it can be picked up.
        Match.Tick(45);
        return gem;
    }
};

TEST_F(GemMode, RocksMirrorEachOtherAndGiveUpTheirGemsOldestFirstKeepingTheirKind) {
    auto& spec = Match.Edit<SpawnerSpec>("GemRock");
    spec.MaxItemCount = 3;
    spec.InitialItemCount = 3;
    // With an interval of 2, the second of each rock's three gems is special. The list therefore
    // reads regular, special, regular for one rock and the same again for the other.
    spec.SpecialItemInterval = 2;
    Match.Play(TwoTeams());
    // A copy, because KnockLoose clears the events while the loop is still walking through these.
    const auto grown = Match.Events<EventCreateItem>();
    EXPECT_THAT(Raised(Match, &EventCreateItem::IsSpecial), ElementsAre(false, true, false, false, true, false));

    // Events come in the order the gems grew, so striking the rocks in that order must yield gems
    // of the same kind, at the same spot, flying outward.
    for (const EventCreateItem& shown : grown) {
        const CarryableItem& gem = KnockLoose(shown.SpawnerId);
        const FixedVector2 outward = gem.Transform2D.Position - Rock(shown.SpawnerId).Transform2D.Position;
        EXPECT_EQ(gem.Fields.ItemSpec->Guid, shown.IsSpecial ? "GemSpecial" : "GemRegular");
        EXPECT_LT(FixedVector2::Distance(gem.Transform2D.Position, shown.Position.XZ()), 0.4_fx);
        EXPECT_LT(FixedVector2::Angle(gem.DynamicBody.Velocity, outward), 5);
        Match.Tick(12);
    }
    // Entry 3 is the first gem of the second rock, the counterpart of entry 0.
    EXPECT_EQ(grown[3].Position.X, -grown[0].Position.X);

    Match.ClearEvents();
    // The rock is empty by now. The blow is still reported, but no seventh gem appears, and the
    // next one grows in the place of the first, since the slots are used in a circle.
    Rock(0).TakeDamage(Match.Frame());
    Match.TickUntil([&] { return Rock(0).Fields.CarriedItemCount == 1; });
    EXPECT_EQ(Match.Events<EventHitSpawner>().size(), 1U);
    EXPECT_EQ(Match.Frame().GetAllCarryableItems().Count(), 6);
    EXPECT_EQ(Match.Events<EventCreateItem>().at(0).Position, grown[0].Position);
}

TEST_F(GemMode, ARockKeepsItsGemWhenThereIsNoRoomForIt) {
    Match.Play(TwoTeams());
    const SpawnerFields before = Rock(0).Fields;
    // Uses up the item pool; CreateItem returns null when it is full.
    while (Match.Edit<CarryableItemSpec>("GemRegular").CreateItem(Match.Frame())) {
    }
    Rock(0).TakeDamage(Match.Frame());
    // A blow that cannot release the gem must leave both the count and the oldest slot alone, or
    // the gem would be lost.
    EXPECT_EQ(Rock(0).Fields.CarriedItemCount, before.CarriedItemCount);
    EXPECT_EQ(Rock(0).Fields.OldestItemIndex, before.OldestItemIndex);
}

TEST_F(GemMode, ARockWhoseCountsOnlyADamagedSnapshotCouldHoldThrowsRatherThanReadOutsideItsSlots) {
    Match.Play(TwoTeams());
    const SpawnerFields sound = Rock(0).Fields;
    const std::pair<int, int> cases[] = {{-1, 0}, {1, -1}};
    for (const auto& [carried, oldest] : cases) {
        Rock(0).Fields.CarriedItemCount = carried;
        Rock(0).Fields.OldestItemIndex = oldest;
        // The negative count is tried by growing a gem, the negative slot by striking the rock,
        // because those are the calls that would use them as an index.
        EXPECT_THROW(carried < 0 ? Rock(0).CreateItem(Match.Frame(), false) : Rock(0).TakeDamage(Match.Frame()),
                     std::out_of_range)
            << carried << " " << oldest;
        // Restored so that the next case has one bad value, not two.
        Rock(0).Fields = sound;
    }
}

TEST_F(GemMode, NeitherRockGrowsTheLastGemWhenBothAreDue) {
    Match.Edit<SpawnerSpec>("GemRock").InitialItemCount = 0;
    Match.Edit<ZoduvAdizGameModeSpec>("ZoduvAdizGameModeSpec").MaxGemCount = 3;
    Match.Play(TwoTeams());
    Match.Tick(600);
    // Both rocks come due together. With two gems out and a limit of 3, there is room for one more
    // but not for one each, so neither grows and the sides stay equal.
    EXPECT_EQ(Mode().GemCount, 2);
}

TEST_F(GemMode, AThrownGemWaitsOnTheClosedHatchAndScoresWhenTheButtonOpensIt) {
    Match.Play(TwoTeams());
    CarryableItem& gem = GemOnTheFloor();
    Put(Match.Player(0), {-8, 0});
    Put(Match.Player(2), OPEN_FLOOR);
    Grab(Match, 0, gem);
    // A slight push turns the thrower toward the hatch while hardly moving it.
    Match.Pad(0).Stick = FixedVector2::LEFT * 0.1_fx;
    Match.Tick(10);
    // Assigning the whole pad lets go of the stick in the same tick as the tap.
    Match.Pad(0) = {.Tap = true};
    Match.Tick(60);
    // Two sets of counters exist, and the larger value is taken so that the check does not depend
    // on which one holds the current count.
    EXPECT_EQ(std::max(Mode().HatchCounters1[0].GemCount, Mode().HatchCounters2[0].GemCount), 1);
    EXPECT_THAT(Match.Events<EventAddScore>(), IsEmpty());

    const int gemsBefore = Mode().GemCount;
    Put(Match.Player(2), PlaceOf(Match, "ButtonWest"));
    Match.TickUntil([&] { return Mode().TeamScores[0] == 1; });
    EXPECT_EQ(Mode().GemCount, gemsBefore - 1);
    EXPECT_FALSE(gem.IsActive());
    // The thrower and the one on the button are credited separately for the same gem.
    EXPECT_EQ(StatsOf(Match, 0).GemsCarriedToHatch, 1);
    EXPECT_EQ(StatsOf(Match, 2).GemsScoredWithButton, 1);
    EXPECT_THAT(Finish(Match), ElementsAre(Win, Lose, Win, Lose));
    // Both hatches report closing at the end, although just the west button was stepped on.
    EXPECT_THAT(Raised(Match, &EventCloseHatch::HatchId), ElementsAre(0, 1));

    Match.ClearEvents();
    Put(Match.Player(1), PlaceOf(Match, "ButtonEast"));
    Match.Tick(5);
    EXPECT_THAT(Match.Events<EventOpenHatch>(), IsEmpty()) << "no hatch opens after the whistle";
}

TEST_F(GemMode, AFoeWhoFallsThroughAHatchDiesAndScoresEachGemOnceForItsOwner) {
    Match.Play(TwoTeams());
    Put(Match.Player(0), OPEN_FLOOR);
    Grab(Match, 0, GemOnTheFloor());
    Grab(Match, 0, GemOnTheFloor());
    // The gems' own speed, gathered while they are carried, must not make them score a second time.
    Match.Tick(90);
    Put(Match.Player(0), PlaceOf(Match, "HatchEast"));
    Match.Tick(2);
    // Standing on the closed hatch is counted as a foe waiting there, which is what makes it fall
    // when the button is pressed.
    EXPECT_EQ(std::max(Mode().HatchCounters1[1].FoeCharacterCount, Mode().HatchCounters2[1].FoeCharacterCount), 1);

    Put(Match.Player(1), PlaceOf(Match, "ButtonEast"));
    Match.TickUntil([&] { return Match.Player(0).ZAxis.FreeFall; });
    Match.Tick(2);
    EXPECT_EQ(Mode().HatchCounters1[1].FoeCharacterCount + Mode().HatchCounters2[1].FoeCharacterCount, 0)
        << "one that falls already is neither counted nor dropped again";
    // Death and revival are awaited in turn, because the player is still alive when the fall
    // begins.
    Match.TickUntil([&] { return !Match.Player(0).Damageable.Alive; });
    Match.TickUntil([&] { return Match.Player(0).Damageable.Alive; });
    Match.Tick();
    // Two gems carried, two scores for team 1: neither is lost with its carrier nor counted again
    // by falling through itself.
    EXPECT_THAT(Raised(Match, &EventAddScore::TeamId), ElementsAre(1, 1));
    EXPECT_EQ(Match.Frame().GetAllCarryableItems().Count(), 0);
    EXPECT_FALSE(Match.Player(0).IsCarryingItems());
    EXPECT_EQ(Match.Player(0).ZAxis.PositionZ, 0);
    EXPECT_THAT(Finish(Match), ElementsAre(Lose, Win, Lose, Win));
}

TEST_F(GemMode, AScoredGemCreditsNoToucherThatIsGoneNorWhoeverTookItsSlot) {
    Match.Play(TwoTeams());
    CarryableItem& gem = GemOnTheFloor();
    // Makes a character without a player that belongs to the given player, so credit for what it
    // touches could pass to that owner.
    const auto shadowOf = [&](int owner) -> Character& {
        const Character& model = Match.Player(owner);
        Character& shadow = *CharacterCreationUtil::CreateCharacter(Match.Frame(), {}, owner + 4, 0, model.Spec(), 1,
                                                                    model.Weapon(), 1, nullptr, 0);
        shadow.Fields.Owner = model.EntityRef();
        return shadow;
    };
    Character& gone = shadowOf(0);
    const EntityHandle toucher = gone.EntityRef();
    gem.Fields.LastTouchedPlayers[0] = toucher;
    Match.Frame().GetTriggerButton(Mode().TriggerButtons[0])->Fields.LastTouchedPlayers[0] = toucher;
    // Destruction is wrapped in the same steps that surround a tick, since the cleanup is what
    // frees the slot for the next character.
    Match.Frame().PreSimulatePrepare();
    Match.Frame().DestroyEntity(&gone);
    Match.Frame().PostSimulateCleanup();
    // The newcomer must sit in the very slot the old handle names. Looking up by index alone would
    // then credit player 2, and ignoring the destruction would credit player 0.
    ASSERT_EQ(shadowOf(2).EntityIndex(), toucher.Index);

    gem.Fields.OwnerTeamId = 0;
    Match.Frame().Mode()->ReportFallenItem(Match.Frame(), gem);
    // The score itself does not depend on a toucher and still counts.
    EXPECT_EQ(Mode().TeamScores[0], gem.Fields.ItemSpec->ScoreValue);
    for (const int player : {0, 2}) {
        EXPECT_EQ(StatsOf(Match, player).GemsCarriedToHatch, 0) << player;
        EXPECT_EQ(StatsOf(Match, player).GemsScoredWithButton, 0) << player;
    }
}

TEST_F(GemMode, AHatchClosesWhenTheLastOnItsButtonLeavesDiesOrIsRemoved) {
    Match.Play(TwoTeams());
    const FixedVector2 button = PlaceOf(Match, "ButtonWest");
    // Keeps the two players 1.2 units apart, so both fit on the button without pushing each other
    // off.
    const FixedVector2 apart{0.6_fx, 0};
    Put(Match.Player(0), button - apart);
    Match.Tick(5);
    Put(Match.Player(1), button + apart);
    Match.Tick(5);
    Put(Match.Player(0), OPEN_FLOOR);
    Match.Tick(5);
    // Each arrival reports the hatch open and zooms the camera, and the one who leaves has the
    // zoom reset. The hatch stays open, because player 1 is still on the button.
    EXPECT_THAT(Raised(Match, &EventOpenHatch::HatchId), ElementsAre(0, 0));
    EXPECT_THAT(Raised(Match, &EventCameraZoom::ResetZoom), ElementsAre(false, false, true));
    EXPECT_THAT(Match.Events<EventCloseHatch>(), IsEmpty());
    Slay(Match.Player(1));
    Match.Tick(2);
    EXPECT_THAT(Raised(Match, &EventCloseHatch::HatchId), ElementsAre(0));

    const Character& model = Match.Player(0);
    Character& shadow = *CharacterCreationUtil::CreateCharacter(Match.Frame(), {}, 4, 0, model.Spec(), 1,
                                                                model.Weapon(), 1, nullptr, 0);
    Put(shadow, PlaceOf(Match, "ButtonEast"));
    Match.Tick(2);
    Match.Frame().PreSimulatePrepare();
    // Removed outright while standing on the button, so it neither walks off nor dies.
    Match.Frame().DestroyEntity(&shadow);
    Match.Frame().PostSimulateCleanup();
    Match.Tick();
    EXPECT_THAT(Raised(Match, &EventCloseHatch::HatchId), ElementsAre(0, 1));
    // No entry for the removed character may remain, or the button would count as pressed for
    // good.
    EXPECT_THAT(Match.Frame().GetTriggerButton(Mode().TriggerButtons[1])->Fields.IsActivated.Elements,
                testing::Each(false));
}

} // namespace
} // namespace tussel::test
