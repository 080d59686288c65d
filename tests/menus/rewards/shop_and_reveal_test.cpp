/*
 * Plays the shop, the chest reveal and the key bar inside a running menu game, with scripted taps
 * and key presses, and compares what the pages show with what the inventory holds. The reveal is
 * entered in two ways: by clicking a box in the shop, or by calling Init with a list of items and
 * then changing the menu to the page, in that order. Init also takes the page to return to and
 * whether to begin with the closed box. The merging of granted items into entries is checked apart
 * from the page, through GetChestItems.
 */
#include "app/pages/main_menu_manager.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/notifications/new_notification_manager.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/rewards/gacha_box_progress_bar.h"
#include "menus/shop/shop_page.h"
#include "menus/tiers/tier_pages.h"
#include "menus/widgets/flash.h"
#include "scenes/kit/ui.h"
#include "scenes/menus/main_menu_scene.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

using ObjectType = DataObject::ObjectType;

class ShopAndReveal : public testing::Test {
protected:
    void Open(MainMenuPage& page) { MainMenuManager::Instance()->ChangeMenu(page); }
    MainMenuPage* Current() { return MainMenuManager::Instance()->CurrentMenu(); }
    // The name has to be one the config lists, because the iterator is dereferenced as found.
    ItemType TypeOf(std::string_view name) { return MetaGameConfig::Instance().Ids().find(name)->second; }
    Item Granted(std::string_view name, std::int64_t value) { return {.type = TypeOf(name), .value = value}; }
    // Copies the counts out by name, so a snapshot taken before a claim keeps its values while the
    // inventory goes on changing.
    std::map<std::string, std::int64_t, std::less<>> Held() {
        std::map<std::string, std::int64_t, std::less<>> held;
        for (const auto& [name, item] : MetaGameConfig::Instance().Inventory.AllItems()) {
            held[name] = item.Count;
        }
        return held;
    }

    // Has to stay above the two page references, which are initialised from it in declaration
    // order.
    test::MenuGame Game;
    ShopPage& Shop = Game.Find<ShopPage>();
    ChestOpenPage& Reveal = Game.Find<ChestOpenPage>();
};

TEST_F(ShopAndReveal, ADailyBoxRunsThroughTheRevealAndBackOnce) {
    Open(Shop);
    Game.Drive("wait-text OPEN");
    EXPECT_TRUE(Shop.HasFreeActiveGachaBox());
    // Taken before the first click, so that the difference to the later snapshot is what the box
    // gave.
    const auto before = Held();
    Game.Shot("shop");

    // Taps in one frame: the second on the same box and the one on the other box both wait for the first.
    Shop.DailyGacha->OnClick();
    Shop.DailyGacha->OnClick();
    Shop.AdGacha->OnClick();
    Game.Drive("wait-text \"TAP TO OPEN\"");
    ASSERT_EQ(Current(), &Reveal);
    // Three clicks and one event: the other two were dropped, not queued.
    EXPECT_EQ(Game.Events("Gacha opened").size(), 1u);
    EXPECT_EQ(Game.Events("Gacha opened")[0].At("Gacha type"), Json("Daily"));
    Game.Shot("reveal_box");

    // What the reveal adds up to is what the store now holds beyond what it held before.
    const auto after = Held();
    // A name missing from the first snapshot counts as zero there: 20 now against nothing before
    // is a gain of 20, and 50 against 30 is also 20. A name missing from the second snapshot gives
    // 0.
    const auto gained = [&](const std::string& name) {
        const auto was = before.find(name);
        return after.contains(name) ? after.at(name) - (was == before.end() ? 0 : was->second) : 0;
    };
    for (const ChestOpenPage::ChestItem& entry : Reveal.ChestItems()) {
        const std::string points = entry.Object->GetServerPointId();
        // An entry may have been paid out as points or as the object itself. If the points grew,
        // their gain is compared, otherwise the gain under the inventory id.
        EXPECT_EQ(gained(gained(points) != 0 ? points : entry.Object->GetInventoryId()), entry.Count) << points;
    }
    // Without an entry the loop above would have checked nothing and passed.
    ASSERT_FALSE(Reveal.ChestItems().empty());

    // One tap for each entry, the first of which also opens the box. With three entries that is
    // three taps here, and a fourth below brings on the total. The two seconds give a new
    // character's teaser, which ignores taps, time to end.
    for (std::size_t i = 0; i < Reveal.ChestItems().size(); ++i) {
        Game.Drive("tap 960 540\n wait 2");
        Game.Shot("reveal_item_" + std::to_string(i));
    }
    Game.Drive("tap 960 540\n wait-text \"YOU GOT\"\n wait 1");
    Game.Shot("reveal_total");
    // What can be upgraded now is marked unseen, so that the characters tab draws the eye to it.
    int upgradable = 0;
    for (const ChestOpenPage::ChestItem& entry : Reveal.ChestItems()) {
        // Reaching the needed number exactly is enough, as with 30 of 30.
        if (entry.ShowProgressBar && entry.TotalDuplicates >= entry.NeededDuplicates) {
            ++upgradable;
            const auto* held = MetaGameConfig::Instance().Inventory.TryGetItem(entry.Object->GetInventoryId());
            ASSERT_NE(held, nullptr);
            EXPECT_FALSE(held->Seen) << entry.UniqueId;
        }
    }
    // Proves that the unseen mark was checked at least once, so the daily box has to give
    // something that can be upgraded.
    EXPECT_GT(upgradable, 0);
    Game.Drive("key back\n wait-text DAILY");
    EXPECT_EQ(Current(), &Shop);
    EXPECT_FALSE(Shop.DailyGacha->IsActive());
    Game.Run(0.5);
    EXPECT_EQ(Shop.DailyGacha->CurrentState(), GachaBox::State::Inactive);
    Game.Shot("shop_counting_down");
}

TEST_F(ShopAndReveal, MergesRewardsPerObject) {
    const auto characters = ItemCatalog::Current().Characters();
    const auto isHeld = [](const CharacterVisualData& character) {
        return InventoryHelpers::ItemIsUnlocked(character.GetInventoryId());
    };
    // The cases need one character of each sort, so the starting inventory must hold at least one
    // character and lack at least one.
    const CharacterVisualData& held = *std::ranges::find_if(characters, isHeld);
    const CharacterVisualData& other = *std::ranges::find_if_not(characters, isHeld);
    // Granted is handed over in the order written, and each case has to come out as exactly one
    // entry.
    struct Case {
        std::vector<std::pair<std::string, int>> Granted;
        std::string Object;
        int Count;
        bool IsNew;
        bool ShowProgressBar;
    };
    // A character granted with 20 points gives one new entry with a count of 20, not 21, whichever
    // of the two comes first. Two lots of the same currency are not added up: 30 and then 50 coins
    // stay at 30, the count that came first.
    const Case cases[] = {
        {{{other.GetInventoryId(), 1}, {other.GetServerPointId(), 20}}, other.UniqueId, 20, true, false},
        {{{other.GetServerPointId(), 20}, {other.GetInventoryId(), 1}}, other.UniqueId, 20, true, false},
        {{{"Coin", 30}, {"Coin", 50}}, "Coin", 30, false, false},
        {{{held.GetServerPointId(), 12}}, held.UniqueId, 12, false, true},
        // Points for a character that is not held: there is no level to count toward, so no bar.
        {{{other.GetServerPointId(), 12}}, other.UniqueId, 12, false, false},
    };
    for (const Case& test : cases) {
        ItemList items;
        for (const auto& [name, value] : test.Granted) {
            items.push_back(Granted(name, value));
        }
        const auto entries = ChestOpenPage::GetChestItems(items);
        ASSERT_EQ(entries.size(), 1u) << test.Object;
        EXPECT_EQ(entries[0].UniqueId, test.Object);
        EXPECT_EQ(entries[0].Count, test.Count) << test.Object;
        EXPECT_EQ(entries[0].IsNew, test.IsNew) << test.Object;
        EXPECT_EQ(entries[0].ShowProgressBar, test.ShowProgressBar) << test.Object;
        if (!test.ShowProgressBar) {
            EXPECT_EQ(entries[0].NeededDuplicates, 0);
        }
    }
    // The streamed text is evaluated only if the check fails, so the first error is not read from
    // an empty list.
    EXPECT_TRUE(Game.Logged.Errors().empty()) << Game.Logged.Errors()[0];

    // An item type the config does not know is logged and left out, and the gem behind it still
    // gets its entry. This comes after the check for an empty error log because it provokes a
    // message on purpose.
    const auto skipped = ChestOpenPage::GetChestItems(ItemList{{.type = {4242, 1}, .value = 1}, Granted("Gem", 5)});
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].UniqueId, "Gem");
    EXPECT_EQ(Game.Logged.Count("Item (4242, 1) was not found in the dictionary."), 1);
}

TEST_F(ShopAndReveal, WithoutAListTheRevealDrawsNewCharactersWeaponsAndHats) {
    std::set<std::string> drawn;
    std::set<ObjectType> kinds;
    // The draw is random, so a single one proves little about the spread. Twaenty together have to
    // give more than ten different objects, and each draw logs its debug message once, hence the
    // count of 20 below.
    for (int draw = 0; draw < 20; ++draw) {
        // No list at all asks for a random draw. An empty list is something else: it stands for a
        // box without entries.
        const auto entries = ChestOpenPage::GetChestItems(std::nullopt);
        EXPECT_FALSE(entries.empty());
        for (const ChestOpenPage::ChestItem& entry : entries) {
            EXPECT_EQ(entry.Count, 30) << entry.UniqueId;
            EXPECT_TRUE(entry.IsNew) << entry.UniqueId;
            drawn.insert(entry.UniqueId);
            kinds.insert(entry.ObjectType);
        }
    }
    // Compares the whole set, so a third kind turning up would fail as well as a missing one.
    EXPECT_EQ(kinds, (std::set{ObjectType::Character, ObjectType::Item}));
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_EQ(Game.Logged.Count("[DEBUG MODE] Using random items!"), 20);
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(ShopAndReveal, TheRevealStepsFromEntryToTotalAndKeepsItsWayOut) {
    Open(Shop);
    // With false as the last argument the page skips the closed box and starts on the first entry.
    Reveal.Init(ItemList{Granted("Coin", 40), Granted("Gem", 3)}, {}, Shop, false);
    Open(Reveal);
    // A second box answered while the reveal is up leaves the way back to the shop.
    Reveal.Init(ItemList{Granted("Coin", 40), Granted("Gem", 3)}, {}, Reveal, false);
    Open(Reveal);
    Game.Drive("wait-text \"x 40\"");
    EXPECT_TRUE(Game.Shows("1"));
    // Three taps walk from the coins to the gems, from there to the total, and from the total out
    // to the shop.
    Game.Drive("tap 960 540\n wait-text \"x 3\"\n tap 960 540\n wait-text \"YOU GOT\"\n tap 960 540\n wait 0.2");
    EXPECT_EQ(Current(), &Shop);

    // With nothing in the box, the tap that opens it leads straight to the total.
    Reveal.Init(ItemList{}, {}, Shop, true);
    Open(Reveal);
    Game.Drive("wait-text \"TAP TO OPEN\"\n tap 960 540\n wait-text \"YOU GOT\"\n tap 960 540\n wait 0.2");
    EXPECT_EQ(Current(), &Shop);
}

TEST_F(ShopAndReveal, ANewCharactersTeaserCannotBeCutShort) {
    const auto characters = ItemCatalog::Current().Characters();
    const CharacterVisualData& fresh = *std::ranges::find_if_not(
        characters, [](const CharacterVisualData& c) { return InventoryHelpers::ItemIsUnlocked(c.GetInventoryId()); });
    Open(Shop);
    const NewNotificationManager& badges = NewNotificationManager::GetInstance();
    // Shows that the badge is not there beforehand, so the one found later was set by the reveal.
    ASSERT_FALSE(badges.IsNewCharacter(fresh.UniqueId));
    Reveal.Init(ItemList{Granted(fresh.GetInventoryId(), 1)}, {}, Shop, false);
    Open(Reveal);
    Game.Run(0.5);
    Game.Shot("reveal_new_character");
    ASSERT_TRUE(Reveal.NewItemTeaserOn());
    EXPECT_TRUE(badges.IsNewCharacter(fresh.UniqueId));
    // Both ways of moving on are tried while the teaser runs, and the view has to stay where it
    // is.
    Game.Drive("key back\n tap 960 540\n wait 0.3");
    EXPECT_TRUE(Reveal.NewUnlockView->IsActive());
    EXPECT_FALSE(Reveal.TotalView->IsActive());
    // By now about 1.8 seconds have passed since the page opened, and the teaser has given way to
    // the item view. From there the back key works again and leads to the total.
    Game.Run(1);
    EXPECT_FALSE(Reveal.NewItemTeaserOn());
    EXPECT_TRUE(Reveal.ItemView->IsActive());
    Game.Drive("key back\n wait-text \"YOU GOT\"");
}

TEST_F(ShopAndReveal, TheTapThatBringsOnANewCharacterStillEndsItsFlash) {
    const auto characters = ItemCatalog::Current().Characters();
    const CharacterVisualData& fresh = *std::ranges::find_if_not(
        characters, [](const CharacterVisualData& c) { return InventoryHelpers::ItemIsUnlocked(c.GetInventoryId()); });
    Open(Shop);
    // Starts with the closed box here, so that one tap opens it and brings on the new character at
    // the same time.
    Reveal.Init(ItemList{Granted(fresh.GetInventoryId(), 1)}, {}, Shop, true);
    Open(Reveal);
    // The short wait keeps the teaser running for the check that follows.
    Game.Drive("wait-text \"TAP TO OPEN\"\n tap 960 540\n wait 0.1");
    ASSERT_TRUE(Reveal.NewItemTeaserOn());
    Game.Run(2);
    EXPECT_FALSE(Reveal.NewItemTeaserOn());
    // A flash image left active would go on covering the page after the teaser.
    EXPECT_FALSE(Reveal.Flash->FlashImage->Owner().IsActive());
}

TEST_F(ShopAndReveal, TheTokenOffersOnlyToast) {
    Open(Shop);
    const auto before = Held();
    Game.Drive("tap-text 0.99\n wait-text TOKENS");
    EXPECT_EQ(Held(), before);
}

TEST_F(ShopAndReveal, TheKeyBarCountsBoxesAndOpensOneAtATime) {
    Open(Shop);
    auto& preview = Game.Find<ChestPreviewPopup>();
    GachaBoxProgressBar& bar = BuildKeyProgress(kit::Ui<>(Shop.Owner()), preview, Reveal);
    const TierData& tier = TierCollection::Current().Tiers().at(
        TierIndex(MetaGameClient::Instance().PlayerTier(), TierCollection::Current()));
    struct Case {
        int Keys;
        int Price;
        std::string Title;
        std::optional<std::string> Badge;
    };
    // The badge is the number of whole boxes the keys pay for: 25 keys at 10 make 2. A price of 0
    // is not divided by and shows "0". With 3 keys of 10 the bar carries the box's name instead of
    // OPEN, and no badge.
    for (const Case& test : {Case{25, 10, "OPEN", "2"}, Case{0, 0, "OPEN", "0"}, Case{3, 10, tier.BoxName, {}}}) {
        bar.SetProgress(test.Keys, test.Price);
        EXPECT_EQ(bar.Title->Text, test.Title);
        EXPECT_EQ(bar.NotificationImage->IsActive(), test.Badge.has_value());
        if (test.Badge) {
            EXPECT_EQ(bar.NotificationCount->Text, *test.Badge);
        }
        EXPECT_EQ(bar.GachaBoxImage->Source.Name(), tier.GachaBox.Name());
    }

    // Short of the price, a tap previews the box.
    bar.OnClick();
    Game.Run(0.5);
    EXPECT_TRUE(preview.Owner().IsActive());
    EXPECT_EQ(preview.CoinCountText->Text, "x20");
    EXPECT_EQ(preview.GridLayout->ChildCount(), 6);
    Game.Shot("box_preview");
    MainMenuManager::Instance()->ClosePopup(preview);

    // A player without keys is refused by the backend: the bar may be tapped again, and nothing is revealed.
    bar.SetProgress(10, 10);
    bar.OnClick();
    bar.OnClick();
    EXPECT_TRUE(bar.IsOpening());
    Game.Logged.Clear();
    // Runs frames until the answer is in, since the bar counts as opening for as long as the
    // request is out.
    Game.RunUntil([&] { return !bar.IsOpening(); });
    Game.Logged.Clear();
    EXPECT_TRUE(bar.IsActive());
    EXPECT_EQ(Current(), &Shop);
}

} // namespace
} // namespace tussel
