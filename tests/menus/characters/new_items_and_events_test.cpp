/*
 * Runs the game up to its menu and checks two extras there: the popups for newly unlocked items
 * and the page of event links. Items wait in a queue in the application state, and the popup takes
 * them one by one when the manager is asked, when the window is closed or when the page changes.
 * Links that were seen are kept in the user settings, so they outlast a restart. The tests fill
 * the queue or the setting themselves and then follow what the player would see.
 */
#include "app/pages/main_menu_manager.h"
#include "app/state/application_state.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "engine/host/system_links.h"
#include "engine/ui/label.h"
#include "menus/catalog/item_catalog.h"
#include "menus/characters/character_collection_page.h"
#include "menus/events/events_page.h"
#include "menus/items/how_to_use_item_popup.h"
#include "menus/navigation/tab_manager.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using testing::ElementsAre;

class MenuExtras : public testing::Test {
protected:
    MenuExtras() {
        Game.SkipFirstRun();
        Game.WaitForMenu();
    }

    HowToUseItemPopup& Popup() { return Game.Find<HowToUseItemPopup>(); }
    /// The item in the popup when it is open.
    const ItemData* Shown() { return Popup().Owner().IsActiveInScene() ? Popup().Item() : nullptr; }

    test::TestGame Game;
};

TEST_F(MenuExtras, EachNewItemGetsItsPopupOnceAlsoAcrossAPageChange) {
    const CharacterVisualData& owner = ItemCatalog::Current().Characters().front();
    const ItemData* items[] = {&owner.Weapons[0], &owner.Hats[0], &owner.Weapons[1]};
    // The queue holds pointers to catalog entries, so the checks below can compare addresses. The
    // reference lets the test see the queue run empty.
    auto& queue = ApplicationState::Instance().NewUnlockedItems;
    queue.assign(std::begin(items), std::end(items));
    MainMenuManager& manager = *MainMenuManager::Instance();

    manager.ShowNewItemPopups();
    // A second request while the popup is open must not move on: the first item has to be the one
    // still shown.
    manager.ShowNewItemPopups();
    Game.Run(0.5);
    Game.Shot("new_item_popup");
    EXPECT_EQ(Shown(), items[0]);
    EXPECT_TRUE(Game.Shows(items[0]->VisualName));
    // The next item bounces the window, which never shrinks out of sight on the way.
    Game.Drive("key back");
    float smallest = 1;
    // Thirty steps of a sixtieth of a second cover half a second of the bounce. The smallest scale
    // is tracked on every frame, because a short dip would be missed by a check at the end alone.
    for (int frame = 0; frame < 30; ++frame) {
        Game.Run(1.0 / 60);
        smallest = std::min(smallest, Popup().WindowArea->LocalScale().x);
        if (frame == 3) {
            Game.Shot("new_item_popup_next");
        }
    }
    EXPECT_GT(smallest, 0.9f);
    EXPECT_FLOAT_EQ(Popup().WindowArea->LocalScale().x, 1);
    EXPECT_EQ(Shown(), items[1]);

    // A page change closes the popup, and the next item opens it again on the new page.
    manager.SidebarTabManager->TabButtonPressed(1);
    Game.Run(0.3);
    EXPECT_EQ(Shown(), items[2]);
    EXPECT_TRUE(queue.empty());
    Game.Drive("key back\nwait 0.3");
    EXPECT_EQ(Shown(), nullptr);
    // With the queue empty, asking again must not bring back the last item.
    manager.ShowNewItemPopups();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(MenuExtras, EnteringTheShopShowsTheNextNewItem) {
    const ItemData& hat = ItemCatalog::Current().Characters().front().Hats[0];
    ApplicationState::Instance().NewUnlockedItems = {&hat};
    // The test never asks for the popup itself: entering the shop through tab 2 has to do so and
    // take the item off the queue.
    MainMenuManager::Instance()->SidebarTabManager->TabButtonPressed(2);
    Game.Run(0.3);
    EXPECT_EQ(Shown(), &hat);
    EXPECT_TRUE(ApplicationState::Instance().NewUnlockedItems.empty());
}

TEST_F(MenuExtras, TryingANewHatTrainsWithItAndTheOwnersFirstWeapon) {
    // The second character and its second hat are used, so a selection that simply fell back to
    // the first entries would fail. The weapon is not part of the unlock and is expected to be the
    // owner's first.
    const CharacterVisualData& owner = ItemCatalog::Current().Characters()[1];
    ApplicationState::Instance().NewUnlockedItems = {&owner.Hats[1]};
    MainMenuManager::Instance()->ShowNewItemPopups();
    Game.Drive("tap-text \"TRY IT\"");
    Game.RunUntilScene(SceneNames::TRAINING_ROOM);
    EXPECT_EQ(UserSettings::Data().Get<std::string>("SelectedCharacter", ""), owner.UniqueId);
    EXPECT_EQ(UserSettings::Data().Get<std::string>("SelectedHat_" + owner.UniqueId, ""), owner.Hats[1].UniqueId);
    EXPECT_EQ(UserSettings::Data().Get<std::string>("SelectedWeapon_" + owner.UniqueId, ""), owner.Weapons[0].UniqueId);
}

TEST_F(MenuExtras, AnEventLinkHandsOverItsAddressAndCountsAsSeenOnceListed) {
    const std::vector<EventLink> links = LoadEventLinks();
    // Buttons 0 and 1 are both read below, so the test needs at least two links.
    ASSERT_GE(links.size(), 2u);
    MainMenuManager::Instance()->SidebarTabManager->TabButtonPressed(4);
    Game.Run(0.5);
    Game.Shot("events_page");
    const EventsPage& page = Game.Find<EventsPage>();
    // The result is true while at least one link is unseen, and it turns false only at the end,
    // when the setting names all of them.
    EXPECT_TRUE(page.UpdateNotifications());

    Game.Drive("tap-text \"" + links[0].Title + "\"\nwait 0.2");
    EXPECT_THAT(SystemLinks::Current().Opened(), ElementsAre(links[0].Url));
    // The event carries its counts as strings, so the expected values are "0" in quotes and not
    // numbers.
    EXPECT_THAT(Game.Events(links[0].Id + " opened"),
                ElementsAre(Json::Parse(R"({"Matches played": "0", "Trophies": "0"})")));

    EXPECT_EQ(UserSettings::Get(Setting::SEEN_EVENTS), links[0].Id);
    // The badge goes as soon as the link has been opened, without the page being entered again.
    EXPECT_FALSE(page.EventsButtons[0]->Notification->IsActive());

    // The link stays seen in the next run.
    Game.Restart();
    Game.WaitForMenu();
    MainMenuManager::Instance()->SidebarTabManager->TabButtonPressed(4);
    Game.Run(0.2);
    // The restart builds the menu again, so the page is looked up anew and the earlier reference
    // is no longer used.
    const EventsPage& again = Game.Find<EventsPage>();
    EXPECT_FALSE(again.EventsButtons[0]->Notification->IsActive());
    EXPECT_TRUE(again.EventsButtons[1]->Notification->IsActive());
    EXPECT_TRUE(again.UpdateNotifications());
    std::string all;
    for (const EventLink& link : links) {
        // Seen ids are stored in one string with commas between them and none in front, so two
        // links "a" and "b" give "a,b".
        all += (all.empty() ? "" : ",") + link.Id;
    }
    UserSettings::Set(Setting::SEEN_EVENTS, all);
    EXPECT_FALSE(again.UpdateNotifications());
}

} // namespace
} // namespace tussel
