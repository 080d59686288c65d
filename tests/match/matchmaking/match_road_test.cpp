#include "app/debug/cheat_pages.h"
#include "app/pages/main_menu_manager.h"
#include "app/state/application_state.h"
#include "app/state/game_config.h"
#include "app/state/server_environment.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "engine/ui/label.h"
#include "engine/ui/video_player.h"
#include "match/loading/item_selection.h"
#include "match/loading/match_loading_page.h"
#include "match/matchmaking/matchmaking_page.h"
#include "match/relay/relay_connection_helper.h"
#include "match/results/results_collector.h"
#include "match/results/results_view.h"
#include "match/results/rewards_view.h"
#include "match/results/stats_view.h"
#include "match/runner/sim_util.h"
#include "match/specs/spec_asset.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/item_catalog.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/widgets/counters.h"
#include "menus/widgets/face_versus_manager.h"
#include "menus/widgets/waiting_captions.h"
#include "net/connect_settings.h"
#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"
#include "support/test_relay.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <thread>

namespace tussel {
namespace {

using MatchType = ApplicationState::MatchType;
using Target = RelayConnectionHelper::TargetState;

/// Where the page goes back to.
class Lobby final : public MainMenuPage {};

int CharacterCount() {
    Frame* frame = SimUtil::CurrentFrame();
    int count = 0;
    if (frame) {
        for ([[maybe_unused]] const Character& character : frame->GetAllCharacters()) {
            ++count;
        }
    }
    return count;
}

/// The real game at its main menu, with its matchmaking page, and a first page to come back to.
struct MatchStart : testing::Test {
    test::MenuGame Game;
    Lobby& Back = World::Current().Scene().AddChild("Lobby").Add<Lobby>();

    explicit MatchStart(test::TestGameOptions options = {}) : Game(std::move(options)) {
        MainMenuManager::Instance()->FirstMenu = Back;
    }

    static MatchmakingPage& Page() { return *MainMenuManager::Instance()->Matchmaking; }
    void Open(MatchType type, std::string_view modeId = "TusselStadium") {
        ApplicationState::Instance().CurrentMatchType = type;
        UserSettings::Set(Setting::SELECTED_CHARACTER, std::string("Dadi"));
        Page().SetCharacter(ItemCatalog::Current().GetCharacter("Dadi").CharacterSpec);
        Page().SetGameMode(GameModeCollection::Current().GetGameMode(modeId));
        MainMenuManager::Instance()->ChangeMenu(Page());
    }
    static ItemSelection* Selection() { return World::Current().Find<ItemSelection>(); }
    void PlayUntilItemSelection() {
        Game.RunUntil([] { return Selection() && SimUtil::FrameAvailable(); }, 60);
    }
    bool IsBack() const { return MainMenuManager::Instance() && MainMenuManager::Instance()->CurrentMenu() == &Back; }

    /// Another client of the battle, which does only what the test tells it. The game stands still until it is in
    /// the room, and then keeps it connected from frame to frame.
    struct OtherClient {
        // A constructor of its own, since clang will not default-construct a nested class with member initialisers
        // before its enclosing class is complete.
        OtherClient() : Client(World::Current().GetClock()) {}
        RelayClient Client;
        Subscription Dispatching;
    };
    std::optional<OtherClient> Other;
    RelayClient& EnterTheBattlesRoom() {
        RelayClient& client = Other.emplace().Client;
        const RelaySettings& relay = WorldLocal<ConnectSettings>().Relay;
        const GameConfig::ServerEnvironment& environment = GameConfig::GetServerEnvironment();
        client.Connect(relay.Host, relay.Port, environment.SimAppId, GameConfig::Commit());
        // Long enough for a machine that runs every test at once: counting tries gave up after two seconds there.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!client.IsInRoom() && std::chrono::steady_clock::now() < deadline) {
            client.Dispatch();
            if (client.IsConnectedAndReady()) {
                client.JoinOrCreateRoom(
                    fmt::format("Battle_{}_{}", environment.Id, MetaGameClient::Instance().BattleId()),
                    test::MATCH_ROOM_OPTIONS);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Other->Dispatching = World::Current().During(FramePhase::Input).Add([&client] { client.Dispatch(); });
        return client;
    }
};

TEST_F(MatchStart, PracticeLoadsTheMapAndFillsTheSeatsWithBotsOnceReady) {
    Open(MatchType::Practice);
    PlayUntilItemSelection();
    EXPECT_EQ(World::Current().SceneName(), "ArenaGameMode");
    // A new player holds only the second weapon and hat, which are chosen in place of the locked first ones.
    ASSERT_NE(Selection()->SelectedCard(ItemCard::Type::Weapon), nullptr);
    ASSERT_NE(Selection()->SelectedCard(ItemCard::Type::Hat), nullptr);
    EXPECT_EQ(Selection()->SelectedCard(ItemCard::Type::Weapon)->CardItem->UniqueId, "Weapon2_Dadi");
    EXPECT_EQ(Selection()->SelectedCard(ItemCard::Type::Hat)->CardItem->UniqueId, "Hat2_Dadi");

    Game.Shot("item_selection");
    Game.Drive("tap-text \"READY\"");
    EXPECT_TRUE(Selection()->IsPlayerReady());
    Game.RunUntil([] { return CharacterCount() == 4; });
    // A second press sends no second set of records.
    Selection()->PlayerReady(true);
    Game.Run(1);
    EXPECT_EQ(CharacterCount(), 4);
    // The countdown's end closes the whole view.
    Game.RunUntil([] { return !World::Current().Find<MatchLoadingPage>(Search::IncludeInactive); }, 30);
    EXPECT_EQ(CharacterCount(), 4);
}

TEST_F(MatchStart, OnlineQueueMeetsTheBackendsBotsInTheRelayRoomAndStarts) {
    Open(MatchType::Online);
    Page().ForceStart();
    Game.RunUntil([] { return RelayNetwork::Client().IsInRoom(); });
    Game.Shot("matchmaking_room");
    // Once the match loads, a cancel comes too late to end it.
    Game.RunUntil([] {
        const MatchLoadingPage* loading = MatchLoadingPage::Instance();
        return loading && loading->ViewParent && loading->ViewParent->IsActive();
    });
    ASSERT_EQ(World::Current().SceneName(), "MainMenu");
    Page().CancelMatchSearch();
    Game.RunUntil([] {
        return (MatchLoadingPage::Instance() && MatchLoadingPage::Instance()->IsWaitingForOtherPlayers()) ||
               Selection();
    });
    Game.Shot("match_loading");
    PlayUntilItemSelection();
    EXPECT_TRUE(RelayNetwork::Client().IsInRoom());
    EXPECT_EQ(RelayConnectionHelper::Instance()->Target(), Target::InMatch);
    EXPECT_THAT(Game.Events("Queue left"), testing::IsEmpty());
    // Alone with three of the backend's bots, the master plays them in slots of its own.
    EXPECT_EQ(SimRunner::Default()->LocalPlayers().size(), 4u);

    Game.Drive("tap-text \"READY\"");
    Game.RunUntil([] { return CharacterCount() == 4; });
    Frame& frame = *SimUtil::CurrentFrame();
    int bots = 0;
    for (const Character& character : frame.GetAllCharacters()) {
        const RuntimePlayer* record = frame.GetPlayerData(character.Fields.Player);
        ASSERT_NE(record, nullptr);
        bots += record->PlayerId->starts_with("bot");
        EXPECT_EQ(record->SessionKey, "");
    }
    EXPECT_EQ(bots, 3);

    // This device plays the backend's bots through its own slots, so they move.
    std::map<int, FixedVector2> start;
    for (const Character& character : frame.GetAllCharacters()) {
        start[character.EntityIndex()] = character.Transform2D.Position;
    }
    Game.Run(12);
    int moved = 0;
    for (const Character& character : SimUtil::CurrentFrame()->GetAllCharacters()) {
        const RuntimePlayer* record = SimUtil::CurrentFrame()->GetPlayerData(character.Fields.Player);
        moved +=
            record->PlayerId->starts_with("bot") && character.Transform2D.Position != start[character.EntityIndex()];
    }
    EXPECT_GT(moved, 0);
}

TEST_F(MatchStart, LoadingWaitsForTheRoomToComeBackAfterADrop) {
    Open(MatchType::Online);
    Page().ForceStart();
    Game.RunUntil(
        [] { return MatchLoadingPage::Instance() && MatchLoadingPage::Instance()->IsWaitingForOtherPlayers(); }, 60);
    RelayConnectionHelper::Instance()->Disconnect(false);
    Game.Run(0.5);
    EXPECT_FALSE(MatchLoadingPage::Instance()->HasStarted());
    PlayUntilItemSelection();
    EXPECT_TRUE(RelayNetwork::Client().IsInRoom());
    EXPECT_EQ(SimRunner::Default()->LocalPlayers().size(), 4u);
    // It did not try to start the match outside the room.
    EXPECT_THAT(Game.Logged.Errors(), testing::IsEmpty());
}

TEST_F(MatchStart, TheSearchCaptionRollsItsDotsAndStaysPut) {
    Open(MatchType::Online);
    Game.Run(0.1);
    const auto* dots = Page().Owner().FindInChildren<RollingDots>();
    ASSERT_NE(dots, nullptr);
    const Label& trail = dots->Owner().Get<Label>();
    const SceneObject& caption = *dots->Owner().Parent();
    const Vector3 start = caption.Position();
    std::set<std::string> shown;
    for (int step = 0; step < 20; ++step) {
        Game.Run(0.1);
        shown.insert(trail.Text);
        EXPECT_EQ(caption.Position(), start);
    }
    EXPECT_THAT(shown, testing::ElementsAre("", ".", "..", "..."));
    Game.RunUntil([&] { return trail.Text == "..."; });
    Game.Shot("matchmaking_searching");
}

TEST_F(MatchStart, TheQueuePlaysTheModesClipUntilItIsLeft) {
    Open(MatchType::Online);
    Game.Run(0.5);
    const VideoPlayer* clip = Page().TutorialVideo.Get();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_TRUE(clip->Owner().Get<RawImage>().Source);
    Game.Shot("matchmaking_clip");
    Page().CancelMatchSearch();
    Game.RunUntil([this] { return IsBack(); }, 5);
    EXPECT_FALSE(clip->IsPlaying());
}

TEST_F(MatchStart, TheLoadingViewShowsTheChosenModesSeatsAsFacesTeamByTeam) {
    constexpr const char* FACE = "FaceImage";
    constexpr const char* VS = "VsText";
    const std::pair<const char*, std::vector<std::string>> modes[] = {
        {"ZoduvAdiz", {FACE, FACE, VS, FACE, FACE}},
        {"TusselStadium", {FACE, VS, FACE, VS, FACE, VS, FACE}},
    };
    for (const auto& [mode, row] : modes) {
        SCOPED_TRACE(mode);
        Game.Find<GameModeSelectionPage>().SetupGameModeInfoPage(GameModeCollection::Current().GetGameMode(mode));
        Game.Run(0.1);
        const FaceVersusManager* faces = MatchLoadingPage::Instance()->FaceVersus.Get();
        ASSERT_NE(faces, nullptr);
        std::vector<std::string> shown;
        for (const auto& child : faces->Parent->Owner().Children()) {
            shown.push_back(child->Name);
        }
        EXPECT_EQ(shown, row);
    }
}

TEST_F(MatchStart, CancelLeavesAtOnceAtEveryStageAndFreesTheMode) {
    const std::pair<const char*, std::function<bool()>> stages[] = {
        // The request to enter the queue is still on its way.
        {"entering the queue", [] { return true; }},
        {"queue", [] { return MetaGameClient::Instance().IsInMatchMakingQueue(); }},
        {"connecting", [] { return RelayNetwork::Client().IsConnecting(); }},
        // Checked in the frame of the join, before the room's start properties come back.
        {"room", [] { return RelayNetwork::Client().IsInRoom(); }},
    };
    for (const auto& [stage, reached] : stages) {
        SCOPED_TRACE(stage);
        Open(MatchType::Online);
        Page().ForceStart();
        Game.RunUntil(reached);
        if (stage == std::string_view("queue")) {
            Game.Shot("matchmaking_queue");
        }
        Page().CancelMatchSearch();
        Game.RunUntil([this] { return IsBack(); }, 5);
        // A connection that the cancel cut off says so.
        Game.Run(0.5);
        EXPECT_EQ(test::TestGame::Shows("Connection failed!"), stage == std::string_view("connecting"));
        // The player's own cancel is no failure.
        EXPECT_THAT(Game.Logged.Errors(), testing::IsEmpty());
        EXPECT_FALSE(MetaGameClient::Instance().IsInMatchMakingQueue());
        EXPECT_EQ(RelayConnectionHelper::Instance()->Target(), Target::Disconnected);
        Game.Run(2);
        EXPECT_FALSE(RelayNetwork::Client().IsConnected());
        // The next visit may choose its mode again.
        Page().SetGameMode(GameModeCollection::Current().GetGameMode("ZoduvAdiz"));
        EXPECT_EQ(Page().GameMode()->ID, "ZoduvAdiz");
    }
}

TEST_F(MatchStart, APlayerWhoNeverGetsReadyHoldsTheStartOnlyUntilTheRelaySaysToGoOn) {
    Open(MatchType::Online);
    Page().ForceStart();
    Game.RunUntil([] { return RelayNetwork::Client().IsInRoom(); });
    const RelayClient& idle = EnterTheBattlesRoom();
    ASSERT_TRUE(idle.IsInRoom());
    Game.RunUntil(
        [] { return MatchLoadingPage::Instance() && MatchLoadingPage::Instance()->IsWaitingForOtherPlayers(); }, 60);
    Game.Run(3);
    EXPECT_FALSE(MatchLoadingPage::Instance()->HasStarted());
    EXPECT_FALSE(RelayConnectionHelper::Instance()->ShouldStartGame);

    Game.RunUntil([] { return MatchLoadingPage::Instance()->HasStarted(); }, 30);
    EXPECT_TRUE(RelayConnectionHelper::Instance()->ShouldStartGame);
    EXPECT_TRUE(idle.IsInRoom());
    EXPECT_FALSE(PlayerReadyExtension::IsReady(idle.LocalPlayer()));
    PlayUntilItemSelection();
}

TEST_F(MatchStart, OnlineGivesUpOnARelayThatIsDownAndTheNextSearchFindsItBack) {
    RelaySettings& relay = WorldLocal<ConnectSettings>().Relay;
    // An address that cannot be used fails at once, where a relay that is down takes two seconds a time; the page
    // sees the same give-up either way.
    const int relayPort = std::exchange(relay.Port, 70'000);
    Open(MatchType::Online);
    Page().ForceStart();
    Game.RunUntil([this] { return IsBack(); }, 60);
    EXPECT_TRUE(test::TestGame::Shows("Connection failed!"));
    EXPECT_FALSE(MetaGameClient::Instance().IsInMatchMakingQueue());
    EXPECT_EQ(RelayConnectionHelper::Instance()->Target(), Target::Disconnected);
    // The first attempt and ten more.
    EXPECT_EQ(Game.Logged.Count("relay's cloud service"), 1 + RelayConnectionHelper::MAX_CONNECT_RETRIES);

    // The give-up left nothing behind for the next search.
    relay.Port = relayPort;
    Open(MatchType::Online);
    Page().ForceStart();
    PlayUntilItemSelection();
    EXPECT_EQ(RelayConnectionHelper::Instance()->Target(), Target::InMatch);
}

TEST_F(MatchStart, OnlineLeavesWhenTheRoomsMasterNamesAMapThatIsNotInTheContent) {
    Open(MatchType::Online);
    Page().ForceStart();
    // The battle is formed; the page's own join is not out yet, so another player can make the room and master it.
    Game.RunUntil([] { return RelayNetwork::Client().IsConnecting(); });
    RelayClient& master = EnterTheBattlesRoom();
    ASSERT_TRUE(master.IsMasterClient());
    master.SetRoomProperties({{RelayKey::GAME_MODE, std::string("Nowhere")}, {RelayKey::START, true}});

    Game.RunUntil([this] { return IsBack(); }, 10);
    EXPECT_THAT(Game.Logged.Errors(), testing::Contains(testing::HasSubstr("\"Nowhere\" is not in the content")));
    EXPECT_EQ(RelayConnectionHelper::Instance()->Target(), Target::Disconnected);
    EXPECT_FALSE(MetaGameClient::Instance().IsInMatchMakingQueue());
    EXPECT_FALSE(SimUtil::Running());
    const MatchLoadingPage* loading = World::Current().Find<MatchLoadingPage>(Search::IncludeInactive);
    EXPECT_TRUE(!loading || !loading->ViewParent || !loading->ViewParent->IsActive());
}

TEST_F(MatchStart, PracticeInAModeWithoutAMapGoesBackWithoutTheLoadingView) {
    GameModeData mode = GameModeCollection::Current().GetGameMode("TusselStadium");
    mode.MapData.clear();
    ApplicationState::Instance().CurrentMatchType = MatchType::Practice;
    Page().SetGameMode(mode);
    MainMenuManager::Instance()->ChangeMenu(Page());
    Game.RunUntil([this] { return IsBack(); }, 5);
    EXPECT_THAT(Game.Logged.Errors(), testing::ElementsAre(testing::HasSubstr("names no map")));
    // The view outlives the menu, so left up it would cover the page that the player went back to.
    const MatchLoadingPage* loading = World::Current().Find<MatchLoadingPage>();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->ViewParent);
    EXPECT_FALSE(loading->ViewParent->IsActive());
}

template <class Page> Page* Shown() {
    Page* page = World::Current().Find<Page>();
    return page && page->IsActiveAndEnabled() ? page : nullptr;
}

TEST_F(MatchStart, PracticeEndsOnResultsAndStatisticsAndReturnsToLogin) {
    Open(MatchType::Practice);
    PlayUntilItemSelection();
    Game.Drive("tap-text \"READY\"");
    Game.RunUntil([] { return Shown<ResultsView>(); }, 400);
    EXPECT_FALSE(SimUtil::Running());
    ResultsView& results = *Shown<ResultsView>();
    EXPECT_EQ(results.CharacterEntityRefs().size(), 4u);
    // Everyone for themselves: each plate has its points under it, and a winner, first, is ahead of somebody.
    const bool draw = results.PersonalPointsWithDraw->IsActive();
    const SceneObject& points = draw ? *results.PersonalPointsWithDraw : *results.PersonalPointsWithWinner;
    ASSERT_EQ(points.ChildCount(), ResultsView::POSITIONS);
    const Label* first = points.Child(0).FindInChildren<Label>();
    ASSERT_TRUE(first);
    if (!draw) {
        EXPECT_NE(first->Text, "0");
    }
    Game.Shot("end_results");
    // Taps in the first moments are ignored.
    results.OnPointerClick();
    EXPECT_TRUE(Shown<ResultsView>());
    Game.Run(2.5);
    results.OnPointerClick();
    results.OnPointerClick();
    Game.Run(0.1);
    ASSERT_TRUE(Shown<StatsView>());
    Game.Shot("end_statistics");
    // A local match gets no rewards: the statistics page leaves the match.
    Shown<StatsView>()->OnPointerClick();
    Game.RunUntilScene("Login");
    EXPECT_FALSE(ApplicationState::Instance().Rewards);
}

/// Online the game keeps to the clock, so the match is made short.
void PlayShortOnlineMatchToTheRewards(MatchStart& test) {
    for (GameModeSpec* rules : EngineDB::Init().All<GameModeSpec>()) {
        rules->MatchDurationSecs = std::min(rules->MatchDurationSecs, 20);
    }
    test.Open(MatchType::Online);
    MatchStart::Page().ForceStart();
    test.PlayUntilItemSelection();
    test.Game.Drive("tap-text \"READY\"");
    test.Game.RunUntil([] { return Shown<ResultsView>(); }, 400);
    test.Game.Run(2.5);
    Shown<ResultsView>()->OnPointerClick();
    test.Game.Run(0.1);
    Shown<StatsView>()->OnPointerClick();
    test.Game.RunUntil([] { return Shown<RewardsView>() && Shown<RewardsView>()->IsInitialized(); });
}

TEST_F(MatchStart, OnlineEndsOnTheRewardsThatTheBackendGaveAndTheirClaim) {
    // Every fifth match played is told to the attribution service.
    UserSettings::Set(Setting::MATCHES_PLAYED, 4);
    PlayShortOnlineMatchToTheRewards(*this);
    EXPECT_EQ(World::Current().Find<ResultsCollector>()->ResultsRequestsSent(), 1);
    Game.Run(3);
    Game.Shot("end_rewards");
    ASSERT_TRUE(ApplicationState::Instance().Rewards);
    EXPECT_GT(ApplicationState::Instance().Rewards->CoinAmount + ApplicationState::Instance().Rewards->TrophyAmount +
                  ApplicationState::Instance().Rewards->KeyAmount,
              0);
    EXPECT_TRUE(MetaGameClient::Instance().BattleRewards().empty());
    EXPECT_EQ(UserSettings::Get(Setting::MATCHES_PLAYED), 5);
    EXPECT_EQ(Game.Events("5 matches played").size(), 1u);
    // The statistics page told of the match before the rewards page counted it.
    const auto ended = Game.Events("Match ended");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].At("Match type").AsString(), "Online");
    EXPECT_EQ(ended[0].At("Matches played").AsString(), "4");
    EXPECT_EQ(ended[0].At("Battle id").AsString(), std::to_string(MetaGameClient::Instance().BattleId()));
    EXPECT_NE(MetaGameClient::Instance().BattleId(), 0);
    const ItemCatalog& catalog = ItemCatalog::Current();
    const std::string character = UserSettings::Get(Setting::SELECTED_CHARACTER);
    EXPECT_EQ(ended[0].At("Selected character").AsString(), catalog.GetCharacter(character).VisualName);
    EXPECT_EQ(ended[0].At("Selected weapon").AsString(),
              catalog.GetCharacterWeapon(character, UserSettings::Get(Setting::SelectedWeapon(character))).VisualName);
    // The start of the match was told with the same account of it.
    const auto started = Game.Events("Match started");
    ASSERT_EQ(started.size(), 1u);
    for (const char* key : {"Match type", "Game mode", "Battle id", "Matches played", "Selected character"}) {
        EXPECT_EQ(started[0].At(key).AsString(), ended[0].At(key).AsString()) << key;
    }

    // The developer menu's replay enters the page again and counts from the debug values.
    RewardsView& rewards = *Shown<RewardsView>();
    Game.Find<CheatGeneral>().ReplayRewards();
    Game.Run(0.1);
    EXPECT_FALSE(rewards.ClaimButton->IsActive());
    EXPECT_EQ(rewards.CoinRewardAnimation->Count->Text, "0");
    EXPECT_EQ(rewards.TrophyAnimation->ShownTrophies(), 100);
    Game.RunUntil([&] { return rewards.TrophyAnimation->ShownTrophies() == 150; }, 5);
    Game.RunUntil([&] { return rewards.ClaimButton->IsActive(); }, 5);
    Game.Drive("tap-text \"CLAIM\"");
    Game.RunUntilScene("Login");
}

/// The backend stores no outcome, so its list of results never fills up, and no rewards are due.
struct MatchWithoutStoredOutcomes : MatchStart {
    MatchWithoutStoredOutcomes() : MatchStart({.Flags = {{"ClientSendsBattleResults", false}}}) {}
};

TEST_F(MatchWithoutStoredOutcomes, AsksElevenTimesAndStillOpensEveryPage) {
    PlayShortOnlineMatchToTheRewards(*this);
    EXPECT_EQ(World::Current().Find<ResultsCollector>()->ResultsRequestsSent(),
              1 + ResultsCollector::MAX_RESULTS_RETRY_COUNT);
    ASSERT_TRUE(ApplicationState::Instance().Rewards);
    EXPECT_EQ(ApplicationState::Instance().Rewards->TrophyAmount, 0);
    EXPECT_EQ(ApplicationState::Instance().Rewards->CoinAmount, 0);
    EXPECT_EQ(UserSettings::Get(Setting::MATCHES_PLAYED), 1);
    EXPECT_TRUE(Game.Events("1 matches played").empty());
}

// The queue is kept in the backend's database, so polls that fail while it is away are simply repeated.
TEST_F(MatchStart, AQueueOutlivesARestartOfTheServer) {
    Open(MatchType::Online);
    Game.RunUntil([] { return MetaGameClient::Instance().IsInMatchMakingQueue(); });
    Game.Server.Stop();
    Game.Run(3);
    EXPECT_TRUE(MetaGameClient::Instance().IsInMatchMakingQueue());
    EXPECT_FALSE(IsBack());
    Game.Server.Start();
    Page().ForceStart();
    PlayUntilItemSelection();
    EXPECT_TRUE(RelayNetwork::Client().IsInRoom());
    Game.Logged.Clear();
}

// The relay goes down with the backend and forgets the room, whose new authority cannot take the match up again and
// removes the player, who goes back through the login to the menu. The battle has no outcome, so it gives nothing,
// and the next one pays once.
TEST_F(MatchStart, AMatchWhoseServerRestartsLeavesForTheMenuAndTheNextPaysOnce) {
    const std::int64_t coins = MetaGameConfig::Instance().GetItemCount("Coin");
    Open(MatchType::Online);
    Page().ForceStart();
    PlayUntilItemSelection();
    Game.Drive("tap-text \"READY\"");
    Game.RunUntil([] { return CharacterCount() == 4; });
    Game.Run(3);
    Game.Server.Stop();
    Game.Run(2);
    Game.Server.Start();
    Game.RunUntilScene("Login");
    Game.WaitForMenu();
    EXPECT_EQ(MetaGameConfig::Instance().GetItemCount("Coin"), coins);
    EXPECT_TRUE(MetaGameClient::Instance().BattleRewards().empty());

    MainMenuManager::Instance()->FirstMenu = World::Current().Scene().AddChild("Lobby").Add<Lobby>();
    PlayShortOnlineMatchToTheRewards(*this);
    ASSERT_TRUE(ApplicationState::Instance().Rewards);
    // Every outcome gives coins.
    const std::int64_t won = ApplicationState::Instance().Rewards->CoinAmount;
    EXPECT_GT(won, 0);
    Game.Drive("tap-text \"CLAIM\"");
    Game.RunUntilScene("Login");
    Game.WaitForMenu();
    EXPECT_EQ(MetaGameConfig::Instance().GetItemCount("Coin"), coins + won);
    Game.Logged.Clear();
}

} // namespace
} // namespace tussel
