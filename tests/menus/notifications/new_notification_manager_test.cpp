/*
 * Follows the "new" badges of characters from the grant through a tap in the lobby to the server's
 * answer and a restart. The manager clears a badge at once and tells the backend afterwards, so a
 * refusal has to bring it back. Seen event links take another path and are kept as a list in the
 * user settings.
 */
#include "app/pages/main_menu_manager.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "base/text.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/lobby/main_page.h"
#include "menus/notifications/new_notification_manager.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;

/// Counts its refreshes.
struct CountingBadge final : INotification {
    void UpdateNotification() override { ++Refreshes; }
    int Refreshes = 0;
};

/// A player who has just been given every character, none of them looked at yet.
class Badges : public Test {
protected:
    Badges() {
        // Unlocking is a request to the server, so the fixture waits until the manager reports a
        // new character before a test begins.
        MetaGameClient::Instance().SendUnlockAllRequest(nullptr, {});
        Game.RunUntil([] { return NewNotificationManager::GetInstance().IsNewCharacter("Vor"); });
    }

    static NewNotificationManager& Manager() { return NewNotificationManager::GetInstance(); }

    /// The lobby shows the character, and the player taps it.
    void TapInLobby(const std::string& character) {
        UserSettings::Set(Setting::SELECTED_CHARACTER, character);
        // Going away and entering the lobby again makes the page show the character that was just
        // selected.
        MainMenuManager::Instance()->MoveToGameModeSelection();
        MainMenuManager::Instance()->ChangeMenu(Game.Find<MainPage>());
        Game.Drive("tap-object Character");
    }

    void Settle() {
        // The half second after the last request leaves room for what follows from its reply.
        Game.RunUntil([] { return !MetaGameClient::Instance().HasPendingRequests(); });
        Game.Run(0.5);
    }

    MenuGame Game{{.Flags = {{"DebugMode", true}}}};
};

TEST_F(Badges, ATapClearsTheBadgeForGood) {
    EXPECT_THAT(Manager().GetNewCharacters(), testing::Contains("Vevaz"));
    EXPECT_FALSE(Manager().IsNewCharacter("Dadi"));
    CountingBadge badge;
    Manager().AddToNotificationList(badge);
    // Added twice on purpose: a badge that is already listed must not be refreshed twice, as the
    // count of 1 below shows.
    Manager().AddToNotificationList(badge);

    TapInLobby("Vevaz");
    // Checked before any reply can have come, and again after Settle, when a reply must not have
    // restored the badge.
    EXPECT_FALSE(Manager().IsNewCharacter("Vevaz"));
    EXPECT_EQ(badge.Refreshes, 1);
    Settle();
    EXPECT_FALSE(Manager().IsNewCharacter("Vevaz"));
    EXPECT_TRUE(Manager().IsNewCharacter("Vor"));
    // The manager was handed a reference to this local object, so it is taken off the list before
    // the object goes away.
    Manager().RemoveFromNotificationList(badge);

    Game.Restart();
    Game.WaitForMenu();
    EXPECT_FALSE(Manager().IsNewCharacter("Vevaz"));
    EXPECT_TRUE(Manager().IsNewCharacter("Vor"));
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(Badges, ARefusalBringsTheBadgeBack) {
    // Marking as seen is refused with status 500, and other requests are declined here with
    // nullopt.
    Game.Server->Web().Mount([](const WebRequest& request) -> std::optional<WebReply> {
        return Contains(request.Path, "Store/SetSeen") ? std::optional(WebReply{500, "{}"}) : std::nullopt;
    });
    TapInLobby("Vor");
    EXPECT_FALSE(Manager().IsNewCharacter("Vor"));
    Settle();
    EXPECT_TRUE(Manager().IsNewCharacter("Vor"));

    // Nothing is sent for what bears no badge.
    Manager().RemoveItem("Weapon1_Nobody");
    EXPECT_FALSE(MetaGameClient::Instance().HasPendingRequests());
}

TEST_F(Badges, EventLinksAreMarkedOnceEach) {
    // The list is joined with commas in the order of first presses, so the second "a" leaves "a,b"
    // as it is.
    for (const auto& [pressed, stored] :
         std::vector<std::pair<const char*, const char*>>{{"a", "a"}, {"b", "a,b"}, {"a", "a,b"}}) {
        Manager().EventsButtonPressed(pressed);
        EXPECT_EQ(UserSettings::Get(Setting::SEEN_EVENTS), stored);
    }
    EXPECT_TRUE(NewNotificationManager::IsEventSeen("b"));
    EXPECT_FALSE(NewNotificationManager::IsEventSeen("c"));
}

} // namespace
} // namespace tussel::test
