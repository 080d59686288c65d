/*
 * Runs the whole game against a test server and checks the character collection page and the
 * character menu opened from it. The fixture brings the player to the collection, and its helpers
 * open a character's menu or unlock all items. Tests then act through scripted taps or by calling
 * the page directly, and read the result from the inventory, the recorded events, the logged
 * errors and the page itself. Purchases are asynchronous, so tests run the game until the page's
 * request flag falls before they compare counts. Tests that need unlocked items use the fixture
 * that sets the debug flag.
 */
#include "app/pages/main_menu_manager.h"
#include "app/state/application_state.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/characters/character_card.h"
#include "menus/characters/character_collection_page.h"
#include "menus/characters/character_menu_page.h"
#include "menus/characters/item_upgrade_card.h"
#include "menus/navigation/sidebar_manager.h"
#include "menus/navigation/tab_manager.h"
#include "menus/notifications/new_notification_manager.h"
#include "menus/widgets/floating_text_manager.h"
#include "menus/widgets/layouts.h"
#include "view/characters/character_renderer.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

/// A player whose menu is open on the character collection, from its sidebar tab.
class CharacterPages : public testing::Test {
protected:
    // The order matters: the main menu manager is used only after the wait for the menu, and the
    // first run is skipped before that wait. Tab 1 is the collection, and the half second lets the
    // page settle before a test acts.
    explicit CharacterPages(test::TestGameOptions options = {}) : Game(std::move(options)) {
        Game.SkipFirstRun();
        Game.WaitForMenu();
        MainMenuManager::Instance()->SidebarTabManager->TabButtonPressed(1);
        Game.Run(0.5);
    }

    // Looks the page up on each call and keeps no reference, so it can also be used after a scene
    // load or a restart has built the menu again.
    CharacterMenuPage& Menu() { return Game.Find<CharacterMenuPage>(); }
    const MetaGameConfig& Config() { return MetaGameConfig::Instance(); }

    /// The first character that the player holds.
    const CharacterVisualData& HeldCharacter() {
        // Client-only entries are passed over even before the inventory is asked, so the result is
        // a character that the player can open and upgrade. The scan follows catalog order, so
        // repeated calls give the same character while the inventory keeps its first held one.
        for (const CharacterVisualData& character : ItemCatalog::Current().Characters()) {
            if (!character.ClientOnlyObject && InventoryHelpers::ItemIsUnlocked(character.GetInventoryId())) {
                return character;
            }
        }
        // There is no character to return a reference to, so the test has to end here.
        throw std::logic_error("The player holds no character.");
    }

    // The collection must be showing, as the tap looks for the character's name. The wait needs
    // the upgrade text, so a character at its highest level cannot be opened through this helper.
    // A failed assertion here leaves only the helper, not the test that called it.
    void OpenMenuOf(const CharacterVisualData& character) {
        Game.Drive("tap-text \"" + character.VisualName + "\"\nwait-text \"UPGRADE TO LVL\"");
        ASSERT_EQ(Menu().Character(), &character);
    }

    void UnlockAll() {
        // The callback writes to this local by reference, so the function must not return before
        // the reply. RunUntil holds it here until then.
        bool done = false;
        const WeakHandle<const Trackable> receiver(Game.Find<CharacterCollectionPage>());
        // Any reply ends the wait, whatever its result, as the callback ignores the value it is
        // given.
        MetaGameClient::Instance().SendUnlockAllRequest(receiver, [&done](bool) { done = true; });
        Game.RunUntil([&done] { return done; });
        // The page is entered again after the unlock, so a test that follows starts from the
        // collection with the new inventory.
        MainMenuManager::Instance()->ChangeMenu(Game.Find<CharacterCollectionPage>());
        Game.Run(0.2);
    }

    test::TestGame Game;
};

class DebugCharacterPages : public CharacterPages {
protected:
    // The tests that call UnlockAll all use this fixture, which starts the game with the debug
    // flag set.
    DebugCharacterPages() : CharacterPages({.Flags = {{"DebugMode", true}}}) {}
};

TEST_F(CharacterPages, TheCollectionCountsHeldCharactersAndOpensTheMenu) {
    const auto characters = ItemCatalog::Current().Characters();
    int held = 0;
    for (const CharacterVisualData& character : characters) {
        // The condition adds 1 when it is true and 0 otherwise. Client-only characters are left
        // out here, but they do count in the total that the page shows after the slash.
        held += !character.ClientOnlyObject && InventoryHelpers::ItemIsUnlocked(character.GetInventoryId());
    }
    const auto& page = Game.Find<CharacterCollectionPage>();
    EXPECT_EQ(page.UnlockedCharactersCount->Text, std::to_string(held));
    EXPECT_EQ(page.TotalCharactersCount->Text, "/ " + std::to_string(characters.size()));
    EXPECT_TRUE(Game.Shows("COMING SOON"));
    Game.Shot("character_collection");

    OpenMenuOf(HeldCharacter());
    EXPECT_EQ(ApplicationState::Instance().SelectedCharacterMenuCharacter, HeldCharacter().UniqueId);
    Game.Run(1);
    Game.Shot("character_menu");

    // Each row's cards stand side by side in list order, and the row is as wide as they are.
    ASSERT_EQ(Menu().LayoutGroups.size(), 2u);
    // Each centre must be at least half of both widths away from the one before. Cards 200 and 100
    // wide, for example, need 150 between them, or they would overlap. The widths are also summed,
    // so a row that is narrower than its cards fails.
    for (const auto& row : Menu().LayoutGroups) {
        const SceneObject& cards = row->Owner();
        ASSERT_GT(cards.ChildCount(), 1);
        float width = 0;
        for (int i = 0; i < cards.ChildCount(); ++i) {
            const auto& card = cards.Child(i).Get<RectTransform>();
            width += card.Width();
            if (i > 0) {
                const auto& left = cards.Child(i - 1).Get<RectTransform>();
                EXPECT_GE(card.AnchoredPosition().x - left.AnchoredPosition().x, (card.Width() + left.Width()) / 2);
            }
        }
        EXPECT_GE(row->Area().Width(), width) << cards.Name;
    }

    // The change effects and the celebration stand on these.
    for (const char* bone : {"Skeleton_Chest", "Skeleton_HeadAttachment", "Skeleton_RightHandAttachment"}) {
        EXPECT_NE(Menu().Renderer->GetBone(bone), nullptr) << bone;
    }

    // The story covers the preview, which shows again at full size once it closes.
    SceneObject& figure = *Menu().Renderer->GetCharacter();
    Menu().OpenCharacterInfoPopup();
    Game.Run(0.5);
    Game.Shot("character_story");
    EXPECT_EQ(figure.LocalScale(), Vector3(0));
    Game.Drive("key back\nwait 0.3");
    EXPECT_EQ(figure.LocalScale(), Vector3(1));

    // Leaving and coming back builds the cards afresh, not twice.
    const std::size_t cards = Menu().Cards().size();
    Game.Drive("key back\nwait-text \"CHARACTERS\"");
    OpenMenuOf(HeldCharacter());
    EXPECT_EQ(Menu().Cards().size(), cards);
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(CharacterPages, BadgesFollowWhatIsNewAndALookClearsOnlyTheCharacters) {
    const CharacterVisualData& character = HeldCharacter();
    const ItemCatalog& catalog = ItemCatalog::Current();
    NewNotificationManager& badges = NewNotificationManager::GetInstance();
    // Only the hat is marked as new here. The character's card and the sidebar must show a badge
    // because of an item that belongs to the character.
    badges.AddNewItem(character.Hats.back().UniqueId);
    // The collection is already open when the mark is added, so it is entered again before its
    // cards are looked up.
    MainMenuManager::Instance()->ChangeMenu(Game.Find<CharacterCollectionPage>());
    Game.Run(0.2);
    ASSERT_TRUE(badges.CharacterHasNewItems(character.UniqueId, catalog));
    const auto cards = World::Current().Scene().FindAllInChildren<CharacterCard>();
    // The search compares addresses: the card must point to the very catalog entry that
    // HeldCharacter returned.
    const auto card = std::ranges::find(cards, &character, &CharacterCard::Character);
    ASSERT_NE(card, cards.end());
    EXPECT_TRUE((*card)->NotificationCircle->IsActive());
    EXPECT_TRUE(Game.Find<SidebarManager>().GrindelerNotification->IsActive());

    OpenMenuOf(character);
    // Opening the menu clears the mark of the character itself. The hat keeps its own, which is
    // why the badge on the hat tab is still lit.
    EXPECT_FALSE(badges.IsNewCharacter(character.UniqueId));
    EXPECT_TRUE(badges.IsNewItem(character.Hats.back().UniqueId));
    EXPECT_TRUE(Menu().HatTabNotification->IsActive());
    Game.Shot("character_menu_new_hat");
}

TEST_F(CharacterPages, ManyVisitsLeaveNothingBehind) {
    const CharacterVisualData& character = HeldCharacter();
    // One visit goes through the character view and an item view, then leaves by another sidebar
    // tab and returns to the collection, so both views are opened and closed each time.
    const auto visit = [&] {
        MainMenuManager::Instance()->MoveToCharacterMenu(character, false);
        Game.Run(0.1);
        Menu().OnItemInfoClick(character.Weapons.back());
        Game.Run(0.1);
        MainMenuManager::Instance()->SidebarTabManager->TabButtonPressed(4);
        MainMenuManager::Instance()->SidebarTabManager->TabButtonPressed(1);
        Game.Run(0.1);
    };
    // The first visit comes before the counts are taken, so whatever is loaded once and kept is
    // part of the baseline.
    visit();
    const int objects = World::Current().ObjectCount();
    const int textures = Texture::LiveCount();
    const int listeners = Config().Inventory.OnUpdated.Count();
    // With 50 repeats, a single object, texture or listener left by each visit would put its count
    // 50 too high.
    for (int time = 0; time < 50; ++time) {
        visit();
    }
    EXPECT_EQ(World::Current().ObjectCount(), objects);
    EXPECT_EQ(Texture::LiveCount(), textures);
    EXPECT_EQ(Config().Inventory.OnUpdated.Count(), listeners);
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(CharacterPages, ItemTrainingFromAHatsViewComesBackToIt) {
    const CharacterVisualData& character = HeldCharacter();
    OpenMenuOf(character);
    // Training needs a hat that the player holds, so the first unlocked one is taken in place of a
    // fixed index.
    const auto held = std::ranges::find_if(
        character.Hats, [](const HatData& each) { return InventoryHelpers::ItemIsUnlocked(each.GetInventoryId()); });
    ASSERT_NE(held, character.Hats.end());
    const HatData& hat = *held;
    Menu().OnItemInfoClick(hat);
    Menu().StartItemTutorial();
    Game.RunUntilScene(SceneNames::TRAINING_ROOM);
    // Training from a hat's view stores that hat together with the character's first weapon, as
    // the hat view has no weapon chosen.
    EXPECT_EQ(UserSettings::Data().Get<std::string>("SelectedHat_" + character.UniqueId, ""), hat.UniqueId);
    EXPECT_EQ(UserSettings::Data().Get<std::string>("SelectedWeapon_" + character.UniqueId, ""),
              character.Weapons.front().UniqueId);

    // Loading the login scene leads back to the menu. The page has to return to the hat's view by
    // itself, with the hat tab and the sidebar's collection tab both current.
    World::Current().LoadScene(SceneNames::LOGIN);
    Game.WaitForMenu();
    Game.Run(0.5);
    EXPECT_EQ(MainMenuManager::Instance()->CurrentMenu(), &Menu());
    EXPECT_EQ(Menu().CurrentItem(), &hat);
    EXPECT_EQ(Menu().Tabs->CurrentTab(), Menu().Tabs->TabButtons[Menu().HatTabIndex].Get());
    const TabManager& sidebar = *MainMenuManager::Instance()->SidebarTabManager;
    EXPECT_EQ(sidebar.CurrentTab(), sidebar.TabButtons[1].Get());
    Game.Shot("character_menu_after_training");
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(CharacterPages, TooFewPointsAndCoinsShowOnlyThePointsToastAndSendNothing) {
    OpenMenuOf(HeldCharacter());
    // The player is short of both points and coins. Points are reported first and end the attempt,
    // so no event for missing coins may follow and no request may go out.
    Game.Drive("tap-text \"UPGRADE TO LVL\"\nwait 0.2");
    EXPECT_FALSE(MetaGameClient::Instance().HasPendingRequests());
    EXPECT_FALSE(Menu().UpgradeRequestInProgress());
    EXPECT_EQ(Game.Events("Missing power points to upgrade").size(), 1u);
    EXPECT_TRUE(Game.Events("Missing coins to upgrade").empty());
    EXPECT_TRUE(Game.Shows("POWER POINTS"));
    Game.Shot("character_menu_too_few_points");
}

TEST_F(CharacterPages, AGapInThePricesSendsNoPurchase) {
    // One pair of prices for the next level, and the exact list of errors that a press of the
    // button must log.
    struct Case {
        int Price;
        int PointPrice;
        std::vector<std::string> Errors;
    };
    const CharacterVisualData& character = HeldCharacter();
    const std::string id = character.GetInventoryId();
    // Prices of -1 stop the purchase without an error. Prices of 0 get as far as the payment,
    // which fails with an error because the inventory has no entry for the points.
    const Case cases[] = {
        {-1, -1, {}},
        // Nothing is held of the points, which a payment of them needs.
        {0, 0, {"Cannot pay for the upgrade of \"" + id + "\": \"" + character.GetServerPointId() + "\" is not held."}},
    };
    OpenMenuOf(character);
    for (const Case& test : cases) {
        // Doubled braces are literal ones in a format string, and {0} puts the same id into both
        // entries. The entry for level 9 keeps the character below the highest listed level, so
        // the levels between have no price and the upgrade is still on offer.
        MetaGameConfig::Instance().Parse(fmt::format(
            R"({{"StatsConfig": {{"CharacterLevels": [{{"Level": 1, "ItemName": "{0}", "Price": {1}, "PowerPointPrice": {2}}},
                                                     {{"Level": 9, "ItemName": "{0}", "Price": 1, "PowerPointPrice": 1}}]}}}})",
            id, test.Price, test.PointPrice));
        // Earlier messages are dropped so that the comparison covers only what this press logs.
        Game.Logged.Clear();
        Menu().OnUpgradeButtonClicked();
        EXPECT_FALSE(Menu().UpgradeRequestInProgress()) << test.Price;
        EXPECT_FALSE(MetaGameClient::Instance().HasPendingRequests()) << test.Price;
        EXPECT_EQ(Game.Logged.Errors(), test.Errors);
    }
}

TEST_F(CharacterPages, AtTheHighestLevelShowsMaxLevelInPlaceOfTheUpgrade) {
    const CharacterVisualData& character = HeldCharacter();
    // Level 1 is the only one listed, so the held character is already at the top. The prices are
    // replaced before its menu opens, and the menu reads them then.
    MetaGameConfig::Instance().Parse(fmt::format(
        R"({{"StatsConfig": {{"CharacterLevels": [{{"Level": 1, "ItemName": "{}", "Price": 1, "PowerPointPrice": 1}}]}}}})",
        character.GetInventoryId()));
    // OpenMenuOf would wait for the upgrade text, which must not appear here, so the tap is
    // written out with its own wait.
    Game.Drive("tap-text \"" + character.VisualName + "\"\nwait-text \"MAX LEVEL\"");
    EXPECT_FALSE(Game.Shows("UPGRADE TO LVL"));
}

TEST_F(DebugCharacterPages, AnUpgradeSpendsItsPriceOnceAndOutlastsALogin) {
    UnlockAll();
    const CharacterVisualData& character = HeldCharacter();
    OpenMenuOf(character);
    // A reply to an earlier request, such as the unlock's refresh, may still be on its way, and would bring the
    // totals from before the upgrade.
    Game.RunUntil([] { return !MetaGameClient::Instance().HasPendingRequests(); });
    const std::string id = character.GetInventoryId();
    const std::int64_t level = Config().GetItemCount(id);
    // The cost is read before the purchase, since it depends on the level that the character has
    // now. Afterwards the same call would give the price of the next step.
    const auto cost = Config().GetUpgradeCost(id, static_cast<int>(level));
    const std::int64_t coins = Config().GetItemCount("Coin");
    const std::int64_t points = Config().GetItemCount(character.GetServerPointId());

    Menu().OnUpgradeButtonClicked();
    // The second press comes while the first request is still open and must do nothing. Were it
    // sent too, the level could rise by two, the price be paid twice and a second event appear.
    Menu().OnUpgradeButtonClicked();
    EXPECT_TRUE(Menu().UpgradeRequestInProgress());
    Game.RunUntil([this] { return !Menu().UpgradeRequestInProgress(); });
    Game.Run(0.5);
    Game.Shot("character_menu_upgraded");
    EXPECT_EQ(Config().GetItemCount(id), level + 1);
    EXPECT_EQ(Config().GetItemCount("Coin"), coins - cost.CoinPrice);
    EXPECT_EQ(Config().GetItemCount(character.GetServerPointId()), points - cost.PowerPointPrice);
    EXPECT_EQ(Game.Events("Upgrade").size(), 1u);

    // After a restart the level comes from a new login, so this shows that the server kept the
    // upgrade and not only the running game.
    Game.Restart();
    Game.WaitForMenu();
    EXPECT_EQ(Config().GetItemCount(id), level + 1);
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(DebugCharacterPages, CardsDressThePreviewAndLeadToTheirItemsView) {
    UnlockAll();
    const CharacterVisualData& character = HeldCharacter();
    OpenMenuOf(character);
    const HatData& hat = character.Hats.back();
    // Tapping the card chooses the hat but stays in the character view, so there is no current
    // item yet. That comes only with the card's info button below.
    Game.Drive("tap-text HATS\nwait 0.3\ntap-text \"" + hat.VisualName + "\"\nwait 0.5");
    Game.Shot("character_menu_hat_chosen");
    const auto hatTab = Game.Events("Menu entered").back();
    EXPECT_EQ(hatTab.At("To").AsString(), "CharacterMenuPage: Hat Tab");
    EXPECT_EQ(Menu().CurrentItem(), nullptr);

    // The chosen card is raised, and its button opens the item's view.
    Game.Drive("tap-object INFO\nwait 0.5");
    EXPECT_EQ(Menu().CurrentItem(), &hat);
    EXPECT_EQ(ApplicationState::Instance().SelectedCharacterMenuItem, hat.UniqueId);
    Game.Drive("key back\nwait 0.3");
    EXPECT_TRUE(Menu().CharacterViewActive());
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(DebugCharacterPages, AFailedPurchaseChangesNothingAndCanBeTriedAgain) {
    UnlockAll();
    const CharacterVisualData& character = HeldCharacter();
    OpenMenuOf(character);
    const std::int64_t level = Config().GetItemCount(character.GetInventoryId());
    // With the server down the request can only fail. The falling flag is what shows that it is
    // over, since a failure records no upgrade event.
    Game.Server.Stop();
    Menu().OnUpgradeButtonClicked();
    Game.RunUntil([this] { return !Menu().UpgradeRequestInProgress(); }, 120);
    EXPECT_EQ(Config().GetItemCount(character.GetInventoryId()), level);
    EXPECT_TRUE(Game.Events("Upgrade").empty());

    Game.Server.Start();
    // This press works only if the failure has cleared the flag. One left standing would block
    // each later upgrade.
    Menu().OnUpgradeButtonClicked();
    Game.RunUntil([this] { return !Menu().UpgradeRequestInProgress(); }, 120);
    EXPECT_EQ(Config().GetItemCount(character.GetInventoryId()), level + 1);
}

TEST_F(DebugCharacterPages, AReplyAfterThePageWasLeftClearsTheFlagWithoutCelebrating) {
    UnlockAll();
    OpenMenuOf(HeldCharacter());
    Menu().OnUpgradeButtonClicked();
    ASSERT_TRUE(Menu().UpgradeRequestInProgress());
    // The page is left while the purchase is under way, so the reply reaches a page that is no
    // longer shown.
    MainMenuManager::Instance()->ChangeMenu(Game.Find<CharacterCollectionPage>());
    Game.RunUntil([this] { return !Menu().UpgradeRequestInProgress(); });
    // The extra time lets anything that the reply started run its course, so that an error from it
    // would be in the log by the check below. The purchase itself still counts as one event.
    Game.Run(3.5);
    EXPECT_EQ(Game.Events("Upgrade").size(), 1u);
    EXPECT_TRUE(Game.Logged.Errors().empty());

    // The page is whole again on the next visit.
    OpenMenuOf(HeldCharacter());
    EXPECT_FALSE(Menu().UpgradeRequestInProgress());
}

TEST_F(DebugCharacterPages, AnItemViewUpgradesTheItemAndSpinsIt) {
    UnlockAll();
    OpenMenuOf(HeldCharacter());
    const ItemData& weapon = HeldCharacter().Weapons.front();
    Menu().OnItemInfoClick(weapon);
    Game.Run(0.5);
    // The same button handler serves both views. If the character view were still open, the press
    // below would upgrade the character and not the weapon, so the test stops here.
    ASSERT_FALSE(Menu().CharacterViewActive());
    Game.Shot("character_menu_item_view");
    const std::int64_t level = Config().GetItemCount(weapon.GetInventoryId());
    Menu().OnUpgradeButtonClicked();
    Game.RunUntil([this] { return !Menu().UpgradeRequestInProgress(); });
    EXPECT_EQ(Config().GetItemCount(weapon.GetInventoryId()), level + 1);
    // Closing the view also clears the stored item, so that a later return to the menu does not
    // open it again.
    Menu().CloseItemView();
    EXPECT_TRUE(Menu().CharacterViewActive());
    EXPECT_TRUE(ApplicationState::Instance().SelectedCharacterMenuItem.empty());
}

} // namespace
} // namespace tussel
