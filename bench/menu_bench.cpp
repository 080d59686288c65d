#include "app/pages/main_menu_manager.h"
#include "app/state/user_settings.h"
#include "engine/host/offscreen_host.h"
#include "engine/scene/world.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/characters/character_collection_page.h"
#include "menus/events/events_page.h"
#include "menus/navigation/tab_manager.h"
#include "scenes/game.h"
#include "support/temp_dir.h"
#include "support/test_server.h"

#include <benchmark/benchmark.h>

namespace tussel {
namespace {

/// The whole game off screen, logged in, with the main menu loaded.
class MenuClient {
public:
    MenuClient() {
        m_host.emplace(HostOptions{m_data.Root(), WindowOfSize("1920x1080")});
        for (const auto& done : {Setting::TERMS_OF_SERVICE_ACCEPTED, Setting::TUTORIAL_COMPLETED,
                                 Setting::TUTORIAL_MATCH_COMPLETED, Setting::FTUE_COMPLETED}) {
            UserSettings::Set(done, true);
        }
        StartGame(m_server->ClientSettings());
        for (int frame = 0; frame < 3000 && World::Current().SceneName() != "MainMenu"; ++frame) {
            m_host->Step();
        }
        m_host->Step();
    }

    bool Ready() const { return MainMenuManager::Instance() != nullptr; }
    void Step() { m_host->Step(); }
    MainMenuManager& Menu() const { return *MainMenuManager::Instance(); }

private:
    test::TempDir m_data;
    test::TestServer m_server{SystemClock()};
    std::optional<OffscreenHost> m_host;
};

const CharacterVisualData& HeldCharacter() {
    for (const CharacterVisualData& character : ItemCatalog::Current().Characters()) {
        if (InventoryHelpers::ItemIsUnlocked(character.GetInventoryId())) {
            return character;
        }
    }
    return ItemCatalog::Current().Characters().front();
}

/// Opening a page and running the frame in which it first shows. The events page, of a few static cards, is the
/// yardstick. The aim is below 100 ms for any page.
void OpenPage(benchmark::State& state, int which) {
    MenuClient client;
    if (!client.Ready()) {
        state.SkipWithError("no main menu");
        return;
    }
    const CharacterVisualData& character = HeldCharacter();
    for ([[maybe_unused]] auto iteration : state) {
        switch (which) {
        case 0: client.Menu().SidebarTabManager->TabButtonPressed(4); break;
        case 1: client.Menu().SidebarTabManager->TabButtonPressed(1); break;
        default: client.Menu().MoveToCharacterMenu(character, false); break;
        }
        client.Step();
        state.PauseTiming();
        client.Menu().SidebarTabManager->TabButtonPressed(which == 0 ? 1 : 4);
        client.Step();
        state.ResumeTiming();
    }
}

/// A frame on a page that is open: the aim is below 4 ms outside the graphics driver, which the off-screen host
/// does not call unless asked for a picture.
void StayOnPage(benchmark::State& state, int which) {
    MenuClient client;
    if (!client.Ready()) {
        state.SkipWithError("no main menu");
        return;
    }
    if (which == 0) {
        client.Menu().SidebarTabManager->TabButtonPressed(4);
    } else {
        client.Menu().MoveToCharacterMenu(HeldCharacter(), false);
    }
    for (int frame = 0; frame < 30; ++frame) {
        client.Step();
    }
    for ([[maybe_unused]] auto iteration : state) {
        client.Step();
    }
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(20);
}

BENCHMARK_CAPTURE(OpenPage, Events, 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(OpenPage, CharacterCollection, 1)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(OpenPage, CharacterMenu, 2)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(StayOnPage, Events, 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(StayOnPage, CharacterMenu, 1)->Apply(InMilliseconds);

} // namespace
} // namespace tussel
