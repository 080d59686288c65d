/*
 * Goes through the pages about the player: leaderboard, name, avatar, profile links and tiers.
 * Name and avatar changes travel through MetaGameClient to the local server, and the tests restart
 * the game to see that they come back from there. Several tests press again or enter again while a
 * request is out, which must neither send twice nor double the rows. The tier tests compare the
 * pages with the tier collection instead of with fixed values where they can.
 */
#include "app/pages/main_menu_manager.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "engine/host/system_links.h"
#include "engine/ui/controls/text_field.h"
#include "menus/catalog/avatar_collection.h"
#include "menus/catalog/tier_collection.h"
#include "menus/catalog/tier_information.h"
#include "menus/leaderboards/leaderboards_page.h"
#include "menus/profile/profile_pages.h"
#include "menus/tiers/tier_pages.h"
#include "menus/widgets/layouts.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

class PlayerPages : public testing::Test {
protected:
    void Open(MainMenuPage& page) { MainMenuManager::Instance()->ChangeMenu(page); }
    MainMenuPage* Current() { return MainMenuManager::Instance()->CurrentMenu(); }
    MetaGameClient& Client() { return MetaGameClient::Instance(); }

    test::MenuGame Game;
};

TEST(FeedbackMail, EncodesTheSubjectWithSpacesAsSpaces) {
    // A space has to become %20, because mail programs show a plus sign as it is. In the second
    // address the & becomes %26, as it would otherwise end the subject and begin another field.
    EXPECT_EQ(FeedbackMailAddress("help@tussel.example", "00000"),
              "mailto:help@tussel.example?subject=Grindel%20feedback%20%28%2300000%29");
    EXPECT_EQ(FeedbackMailAddress("help@tussel.example", "a b&c+"),
              "mailto:help@tussel.example?subject=Grindel%20feedback%20%28%23a%20b%26c%2B%29");
}

TEST_F(PlayerPages, TheLeaderboardShowsEachPlayerOnceAndTheOwnRowApart) {
    auto& board = Game.Find<LeaderboardsPage>();
    // Entering again before the first reply must not add the first reply's rows to the second's.
    Open(board);
    Open(board);
    Game.RunUntil([&] { return board.ScrollViewContentParent->ChildCount() > 0; });
    Game.Run(1);
    Game.Shot("leaderboard");
    const int rows = board.ScrollViewContentParent->ChildCount();
    // Counts the rows bearing the player's name. None is allowed, since the player may be missing
    // from the list, but two would mean a doubled row. The separate row for the player must exist
    // in either case.
    int own = 0;
    for (const auto& row : board.ScrollViewContentParent->Children()) {
        own += row->Get<LeaderboardsInstance>().Name->Text == Client().PlayerName();
    }
    EXPECT_LE(own, 1);
    ASSERT_EQ(board.LocalPlayerStatsParent->ChildCount(), 1);
    EXPECT_EQ(board.LocalPlayerStatsParent->Child(0).Get<LeaderboardsInstance>().Name->Text, Client().PlayerName());

    Open(board);
    Game.Run(1);
    // Entering again replaces the rows, so their number stays the same instead of doubling.
    EXPECT_EQ(board.ScrollViewContentParent->ChildCount(), rows);
}

TEST_F(PlayerPages, ANameIsSavedOrRefusedWithItsReason) {
    auto& editor = Game.Find<EditNamePage>();
    auto& profile = Game.Find<ProfilePage>();
    Open(profile);
    Open(editor);
    // Typing filters as it goes: letters turn into capitals, while the hyphen and the space are
    // dropped, so "ab-c 1" ends as "ABC1".
    Game.Drive("tap-object TextField\n type \"ab-c 1\"\n key enter");
    EXPECT_EQ(editor.NameField->Text(), "ABC1");

    struct Case {
        std::string Typed;
        std::string Toast;
    };
    // These names are put in by SetText and not typed, as typing would drop the space in "AB CD"
    // before the save could refuse it.
    for (const Case& refused : {Case{"AB", "too short"}, Case{"AB CD", "forbidden"}}) {
        editor.NameField->SetText(refused.Typed);
        editor.SaveWithOkButton();
        Game.Drive("wait-text \"" + refused.Toast + "\"");
        EXPECT_EQ(Current(), &editor);
        // A refusal puts the saved name back into the field, so the player does not go on from the
        // rejected text.
        EXPECT_EQ(editor.NameField->Text(), Client().PlayerName());
    }
    Game.Shot("edit_name");

    editor.NameField->SetText("TUSSELFAN");
    editor.SaveWithOkButton();
    // The first save is still waiting for its reply, so the second is turned away with a message
    // in the log and sends nothing.
    editor.SaveWithOkButton();
    EXPECT_EQ(Game.Logged.Count("Still communicating with the server..."), 1);
    Game.Logged.Clear();
    Game.RunUntil([&] { return Current() == &profile; });
    EXPECT_EQ(Client().PlayerName(), "TUSSELFAN");
    EXPECT_EQ(Game.Events("Change name").back().At("Saved with OK button"), Json("True"));
    Game.Drive("wait-text TUSSELFAN");
    Game.Shot("profile");

    Game.Restart();
    Game.WaitForMenu();
    EXPECT_EQ(MetaGameClient::Instance().PlayerName(), "TUSSELFAN");
    // Looked up after the restart, which replaces the pages. The name on the board then comes from
    // the server and not from what the editor left behind.
    auto& board = Game.Find<LeaderboardsPage>();
    MainMenuManager::Instance()->ChangeMenu(board);
    Game.RunUntil([&] { return board.LocalPlayerStatsParent->ChildCount() == 1; });
    EXPECT_EQ(board.LocalPlayerStatsParent->Child(0).Get<LeaderboardsInstance>().Name->Text, "TUSSELFAN");
}

TEST_F(PlayerPages, TheLeaderboardAsksAgainUntilTheBackendAnswers) {
    auto& board = Game.Find<LeaderboardsPage>();
    auto& profile = Game.Find<ProfilePage>();
    Game.Server.Stop();
    Open(board);
    Game.Run(0.5);
    // Leaving and entering again during the outage must not leave two chains of retries running,
    // which could each add a row once the server is back.
    Open(profile);
    Open(board);
    Game.Run(3);
    EXPECT_EQ(board.ScrollViewContentParent->ChildCount(), 0);
    EXPECT_TRUE(board.WaitingIndicator->IsActive());
    Game.Shot("leaderboard_waiting");
    Game.Server.Start();
    Game.RunUntil([&] { return board.LocalPlayerStatsParent->ChildCount() > 0; });
    // Two more seconds give a late second reply time to arrive, so the count of 1 is not just read
    // too early.
    Game.Run(2);
    EXPECT_EQ(board.LocalPlayerStatsParent->ChildCount(), 1);
    EXPECT_FALSE(board.WaitingIndicator->IsActive());
    Game.Logged.Clear();
}

TEST_F(PlayerPages, AnAvatarIsSavedAndOutlastsALogin) {
    auto& avatars = Game.Find<AvatarPage>();
    auto& profile = Game.Find<ProfilePage>();
    Open(profile);
    Open(avatars);
    Game.Run(0.5);
    Game.Shot("avatars");
    // Children count from 0, so Child(3) is the fourth icon, and 3 is also the avatar id that the
    // client is expected to hold after the save.
    auto& third = avatars.AvatarGridTransform->Child(3).Get<SelectableIcon>();
    third.OnClick();
    EXPECT_EQ(avatars.CurrentAvatar(), &third);
    // Leaving by the exit button saves as well. The logged event tells the two ways apart, here
    // with "False" for the OK button.
    avatars.SaveWithExitButton();
    // A press while the save is out changes nothing.
    avatars.AvatarGridTransform->Child(5).Get<SelectableIcon>().OnClick();
    EXPECT_EQ(avatars.CurrentAvatar(), &third);
    Game.RunUntil([&] { return Current() == &profile; });
    EXPECT_EQ(Client().PlayerAvatar(), 3);
    EXPECT_EQ(Game.Events("Change avatar").back().At("Saved with OK button"), Json("False"));
    EXPECT_EQ(profile.PlayerIcon->Source.Name(), AvatarCollection::Current().GetAvatars()[3].Name());

    Game.Restart();
    Game.WaitForMenu();
    EXPECT_EQ(MetaGameClient::Instance().PlayerAvatar(), 3);
}

TEST_F(PlayerPages, AnAvatarOutsideTheCollectionStartsOnTheFirst) {
    bool saved = false;
    // Sent directly through the client, because the page offers no icon with this id. The server
    // accepts it, so the page has to cope with it when it opens.
    Client().SendSetAvatarRequest(98, Client(), [&](bool success) { saved = success; });
    Game.RunUntil([&] { return saved; });
    auto& avatars = Game.Find<AvatarPage>();
    Open(avatars);
    ASSERT_NE(avatars.CurrentAvatar(), nullptr);
    EXPECT_EQ(avatars.CurrentAvatar()->GetId(), 0);
    // Nothing was picked, yet the fallback counts as the choice: saving replaces 98 by 0 on the
    // server.
    avatars.SaveWithOkButton();
    Game.RunUntil([&] { return Current() == &Game.Find<ProfilePage>(); });
    EXPECT_EQ(Client().PlayerAvatar(), 0);
}

TEST_F(PlayerPages, TheProfileSwitchesSoundAndOpensItsLinks) {
    auto& profile = Game.Find<ProfilePage>();
    Open(profile);
    // Sound is on for a new player, so the first toggle gives false and the second true, and the
    // icon follows each time.
    for (const bool expected : {false, true}) {
        profile.ToggleSounds();
        EXPECT_EQ(UserSettings::Get(Setting::SOUNDS_ENABLED), expected);
        EXPECT_EQ(profile.SoundsImage->Source.Name(), expected ? "sound_on" : "sound_off");
    }
    Game.Drive("tap-text \"PRIVACY POLICY\"\n tap-text \"E-MAIL SUPPORT\"");
    const auto& opened = SystemLinks::Current().Opened();
    ASSERT_GE(opened.size(), 2u);
    // Counted from the end, so links opened earlier do not matter. The privacy page was tapped
    // first and the mail address second.
    EXPECT_EQ(opened[opened.size() - 2], ProfileLinks::Current().PrivacyPolicy);
    EXPECT_TRUE(opened.back().starts_with("mailto:" + ProfileLinks::Current().SupportEmail + "?subject=Grindel%20"));
    EXPECT_EQ(Game.Events("Contact by email").back().At("Matches played"), Json("0"));
}

TEST_F(PlayerPages, TheTierListDimsOnlyTheTiersAbove) {
    auto& page = Game.Find<TiersPage>();
    Open(page);
    Game.Run(1.5);
    Game.Shot("tiers");
    const auto& tiers = TierCollection::Current().Tiers();
    ASSERT_EQ(page.ContentParent->Owner().ChildCount(), static_cast<int>(tiers.size()));
    const int player = TierIndex(Client().PlayerTier(), TierCollection::Current());
    for (int i = 0; i < page.ContentParent->Owner().ChildCount(); ++i) {
        // With a player at index 0, row 0 is clear and the rows from 1 on are dimmed.
        EXPECT_EQ(page.ContentParent->Owner().Child(i).Get<TierInformation>().Dimmer->IsActive(), i > player) << i;
    }
    // The rows stand one under another, the first at the top, without overlapping.
    const SceneObject& content = page.ContentParent->Owner();
    for (int i = 1; i < content.ChildCount(); ++i) {
        const auto& upper = content.Child(i - 1).Get<RectTransform>();
        const auto& lower = content.Child(i).Get<RectTransform>();
        // The anchored points are taken as the rows' centres, so two rows just touch at half the
        // sum of their heights: heights of 100 and 60 need a distance of 80.
        EXPECT_GE(upper.AnchoredPosition().y - lower.AnchoredPosition().y, (upper.Height() + lower.Height()) / 2) << i;
    }
    EXPECT_EQ(TiersPage::GetTierTrophyCount("99"), -1);
    EXPECT_TRUE(TiersPage::GetCharactersInTier("99").empty());
    for (const TierData& tier : tiers) {
        // A tier may lack characters or weapons, but not both.
        EXPECT_FALSE(TiersPage::GetCharactersInTier(tier.UniqueId).empty() &&
                     TiersPage::GetWeaponsInTier(tier.UniqueId).empty())
            << tier.UniqueId;
    }
    // Tiers outside the collection are pulled to its ends: 0 gives the first index and 99 the
    // last. GetTierTrophyCount above answers -1 for an unknown tier instead.
    EXPECT_EQ(TierIndex(0, TierCollection::Current()), 0);
    EXPECT_EQ(TierIndex(99, TierCollection::Current()), static_cast<int>(tiers.size()) - 1);
    Open(page);
    Game.Run(0.2);
    EXPECT_EQ(page.ContentParent->Owner().ChildCount(), static_cast<int>(tiers.size()));
}

TEST_F(PlayerPages, TheTierUpButtonWaitsBeforeTheBackKeyLeaves) {
    auto& page = Game.Find<TierUpgradePage>();
    auto& tiers = Game.Find<TiersPage>();
    // The tier list is made the first menu, so that it is the page the back key must lead to from
    // the tier-up page.
    MainMenuManager::Instance()->FirstMenu = tiers;
    MainMenuManager::Instance()->MoveToTierUpgradePage(2);
    EXPECT_EQ(page.NewTierImage->Source.Name(), TierCollection::Current().GetTier("2").Icon.Name());
    EXPECT_EQ(page.OldTierImage->Source.Name(), TierCollection::Current().GetTier("1").Icon.Name());
    // This press comes right after the page has opened and has to be without effect, even a second
    // later.
    Game.Drive("key back\n wait 1");
    EXPECT_EQ(Current(), &page);
    Game.Shot("tier_up");
    // About 2.2 seconds after opening, the button has become ready and the same key leaves the
    // page.
    Game.Drive("wait 1.2\n key back\n wait 0.2");
    EXPECT_EQ(Current(), &tiers);
}

} // namespace
} // namespace tussel
