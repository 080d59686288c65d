/*
 * Plays characters in real off-screen matches and checks that their views, hats included, leave
 * nothing behind. The first test takes its loadouts from the catalog and plays them one by one, in
 * a new match each, while the later ones force a particular state of a super by writing to the
 * character directly. Logged errors are not looked for here, because the Stage under a match
 * checks its own log when it is destroyed.
 */
#include "menus/catalog/item_catalog.h"
#include "sim/state/events/events.h"
#include "view/characters/character_visuals.h"
#include "view/entities/entity_view.h"
#include "view/supers/hat_views.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

/// Plays every action of one loadout against a dummy, which hits back.
void PlayEverything(test::ShownMatch& match, const std::string& shot) {
    match.Place(0, {0, 0});
    match.Place(1, {0, 1.5_fx});
    // Tap clears itself when the input is polled, while Hold stays down until it is released
    // below.
    match.Pad(0).Tap = true;
    match.Run(1);
    match.Pad(0).Hold = true;
    match.Run(0.8);
    match.Pad(0).Hold = false;
    match.Run(1.5);
    match.Pad(1).Tap = true;
    match.Run(1);

    Character& player = test::ShownMatch::Player(0);
    player.ActionInfo.SuperChargeDamage = player.GetMaxSuperAbilityCharge();
    match.Pad(0).Super = true;
    match.Run(1.2);
    match.Shot(shot);
    match.Run(0.8);
    match.Pad(0).Tap = true;
    match.Run(1);

    test::ShownMatch::Player(0).Damageable.Health = 0;
    match.RunUntil([] { return test::ShownMatch::Player(0).Damageable.Alive; }, 15);
    match.Run(1);
}

/// Every weapon with every hat of its character.
std::vector<test::Seat> EveryLoadout() {
    // The catalog is read while this stage exists; the seats hold strings of their own, so the
    // list can outlive it.
    const test::Stage stage;
    std::vector<test::Seat> loadouts;
    for (const CharacterVisualData& character : ItemCatalog::Current().Characters()) {
        for (const WeaponData& weapon : character.Weapons) {
            for (const HatData& hat : character.Hats) {
                loadouts.push_back({character.UniqueId, weapon.UniqueId, hat.UniqueId});
            }
        }
    }
    return loadouts;
}

TEST(EveryItem, PlaysEveryWeaponAndHatInAMatchWithoutAnErrorOrAViewLeftBehind) {
    const std::vector<test::Seat> loadouts = EveryLoadout();
    // With an empty catalog the loop below would pass without playing anything.
    ASSERT_GE(loadouts.size(), 10);
    for (const test::Seat& loadout : loadouts) {
        SCOPED_TRACE(loadout.Character + " " + loadout.Weapon + " " + loadout.Hat);
        // Declared after the trace and so destroyed before it: an error reported by the match's
        // destructor still names the loadout.
        test::ShownMatch match{{loadout, {"Vevaz"}}};
        PlayEverything(match, "every_item_" + loadout.Weapon + "_" + loadout.Hat);
        SimRunner::Default()->Shutdown();
        match.Step(2);
        // Inactive views count too, so hiding a view instead of removing it fails the test.
        EXPECT_TRUE(World::Current().FindAll<EntityViewRoot>(Search::IncludeInactive).empty());
    }
}

class HatView : public testing::Test {
protected:
    void Activate(bool on) {
        Character& player = test::ShownMatch::Player(0);
        if (on) {
            player.ActionInfo.SuperChargeDamage = player.GetMaxSuperAbilityCharge();
        }
        Match.Pad(0).Super = true;
        Match.Run(0.3);
    }

    test::ShownMatch Match{{{"Dadi", "", "Hat1_Dadi"}, {"Vevaz"}}};
};

TEST_F(HatView, TheGiantIsItsOwnSizeAgainWhenItsSuperEndsEarly) {
    Activate(true);
    SceneObject& view = test::ShownMatch::View(0);
    // Without this the test would also pass if the view had never grown.
    EXPECT_GT(view.LocalScale().x, 1);
    test::ShownMatch::Player(0).SuperAbility.IsActive = false;
    Match.Run(1.5);
    EXPECT_EQ(view.LocalScale(), Vector3(1));
}

} // namespace
} // namespace tussel

namespace tussel {
namespace {

TEST(ShadowHat, WithoutItsShadowsViewShowsNothingAndLeavesNothing) {
    test::ShownMatch match{{{"DevuRavov", "", "Hat2_DevuRavov"}, {"Vevaz"}}};
    auto* view = test::ShownMatch::View(0).FindInChildren<ShadowHatView>();
    ASSERT_NE(view, nullptr);
    // The item is emptied first, and the view is switched on and off directly instead of by the
    // pad, so it has to cope without a shadow.
    test::ShownMatch::Player(0).SuperAbility.CreatedItem = {};
    view->ActivateSuper();
    match.Step();
    view->DisableSuper();
    match.Step();
    for (const char* effect : {"special_effect_teleport", "shadow_smoke", "shadow_eyes"}) {
        EXPECT_EQ(test::Stage::CountObjects(effect), 0) << effect;
    }
}

} // namespace
} // namespace tussel
