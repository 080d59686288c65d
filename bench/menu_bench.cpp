#include "app/pages/main_menu_manager.h"
#include "app/state/scene_names.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "engine/host/offscreen_host.h"
#include "engine/render/gpu.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/characters/character_collection_page.h"
#include "menus/characters/character_menu_page.h"
#include "menus/events/events_page.h"
#include "menus/leaderboards/leaderboards_page.h"
#include "menus/lobby/main_page.h"
#include "menus/profile/profile_pages.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/shop/shop_page.h"
#include "menus/tiers/tier_pages.h"
#include "menus/trophy_road/trophy_road_page.h"
#include "scenes/game.h"
#include "support/temp_dir.h"
#include "support/test_server.h"

#include <benchmark/benchmark.h>

namespace tussel {
namespace {

/// The whole game off screen, logged in as a returning player, with the main menu up and no page shown.
class MenuHost {
public:
    MenuHost() : m_server(m_serverClock) {
        m_host.emplace(HostOptions{m_data.Root(), {.Width = 1920, .Height = 1080}});
        for (const auto& done : {Setting::TERMS_OF_SERVICE_ACCEPTED, Setting::TUTORIAL_COMPLETED,
                                 Setting::TUTORIAL_MATCH_COMPLETED, Setting::FTUE_COMPLETED}) {
            UserSettings::Set(done, true);
        }
        StartGame(m_server->ClientSettings());
        for (int frame = 0; frame < 3000 && World::Current().SceneName() != SceneNames::MAIN_MENU; ++frame) {
            m_host->Step();
        }
        m_host->Run(Seconds(1));
    }

    bool InMenu() const { return MainMenuManager::Instance() != nullptr; }
    OffscreenHost& Host() { return *m_host; }
    template <class T> T& Find() { return *World::Current().Find<T>(Search::IncludeInactive); }

private:
    ManualClock m_serverClock{SystemClock().UtcNow()};
    test::TempDir m_data;
    test::TestServer m_server;
    std::optional<OffscreenHost> m_host;
};

/// An empty page: the yardstick for what the switch itself costs.
class BlankPage final : public MainMenuPage {};

const CharacterVisualData& HeldCharacter() {
    for (const CharacterVisualData& character : ItemCatalog::Current().Characters()) {
        if (InventoryHelpers::ItemIsUnlocked(character.GetInventoryId())) {
            return character;
        }
    }
    return ItemCatalog::Current().Characters().front();
}

constexpr int CHARACTER_MENU = 10;
constexpr int EDIT_NAME = 12;
constexpr int LAST_PAGE = EDIT_NAME;

MainMenuPage& PageFor(MenuHost& menu, int index) {
    switch (index) {
    case 1: return menu.Find<ShopPage>();
    case 2: return menu.Find<TrophyRoadPage>();
    case 3: return menu.Find<TiersPage>();
    case 4: return menu.Find<LeaderboardsPage>();
    case 5: return menu.Find<ProfilePage>();
    case 6: return menu.Find<AvatarPage>();
    case 7: return menu.Find<ChestOpenPage>();
    case 8: return menu.Find<EventsPage>();
    case 9: return menu.Find<CharacterCollectionPage>();
    case CHARACTER_MENU: return menu.Find<CharacterMenuPage>();
    case 11: return menu.Find<MainPage>();
    case EDIT_NAME: return menu.Find<EditNamePage>();
    default: return World::Current().Scene().AddChild("BlankPage").Add<BlankPage>();
    }
}

/// The character's page needs a character, as every way into it gives one.
void Open(int index, MainMenuPage& page) {
    if (index == CHARACTER_MENU) {
        MainMenuManager::Instance()->MoveToCharacterMenu(HeldCharacter(), false);
    } else {
        MainMenuManager::Instance()->ChangeMenu(page);
    }
}

const char* const PAGE_NAMES[] = {"Blank",         "Shop",   "TrophyRoad", "Tiers",  "Leaderboards",
                                  "Profile",       "Avatar", "Reveal",     "Events", "Collection",
                                  "CharacterMenu", "Lobby",  "EditName"};

/// From the switch to the end of the first frame of the page. The aim is 100 ms at the most.
void OpenMenuPage(benchmark::State& state) {
    MenuHost menu;
    if (!menu.InMenu()) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    MainMenuPage& page = PageFor(menu, static_cast<int>(state.range(0)));
    // The page to leave for between openings; any other page would serve.
    MainMenuPage& away =
        state.range(0) == EDIT_NAME ? static_cast<MainMenuPage&>(menu.Find<ProfilePage>()) : menu.Find<EditNamePage>();
    state.SetLabel(PAGE_NAMES[state.range(0)]);
    for (auto _ : state) {
        Open(static_cast<int>(state.range(0)), page);
        menu.Host().Step();
        state.PauseTiming();
        MainMenuManager::Instance()->ChangeMenu(away);
        menu.Host().Run(Seconds(0.2));
        state.ResumeTiming();
    }
}

/// One frame of a page that has settled, without drawing. The aim is 4 ms; drawing the page takes at most 30 draw
/// calls, and a page that has settled is not laid out again.
void MenuPageFrame(benchmark::State& state) {
    MenuHost menu;
    if (!menu.InMenu()) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    if (static_cast<int>(state.range(0)) == 7) {
        menu.Find<ChestOpenPage>().Init(ItemList{}, {}, menu.Find<ShopPage>(), true);
    }
    Open(static_cast<int>(state.range(0)), PageFor(menu, static_cast<int>(state.range(0))));
    menu.Host().Run(Seconds(2));
    // The first picture of a page also paints its sprites and icons; the draw calls of a page are those that follow.
    menu.Host().Screenshot();
    menu.Host().Screenshot();
    state.counters["draw_calls"] = Gpu::Counters().DrawCalls;
    state.SetLabel(PAGE_NAMES[state.range(0)]);
    const auto layouts = [] {
        const UiCounters& total = UiCounters::Total();
        return total.RectLayouts + total.TextLayouts + total.RowLayouts;
    };
    const int layoutsBefore = layouts();
    for (auto _ : state) {
        menu.Host().Step();
    }
    state.counters["layouts"] = benchmark::Counter(layouts() - layoutsBefore, benchmark::Counter::kAvgIterations);
}

BENCHMARK(OpenMenuPage)->DenseRange(0, 6)->DenseRange(8, LAST_PAGE)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(MenuPageFrame)->DenseRange(0, LAST_PAGE)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tussel
