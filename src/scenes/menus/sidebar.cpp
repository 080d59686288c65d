/*
 * Builds the sidebar with its tabs and prepares pages to stand beside it. SidebarColumn makes the
 * column when first asked and finds it again afterwards, so pages and the sidebar itself can be
 * built in either order. BuildSidebar then adds the tabs to that column, ties each to its page and
 * gives the badges to the SidebarManager. It is meant to run once, as a second call would add a
 * second set of tabs.
 */
#include "menus/characters/character_collection_page.h"
#include "menus/events/events_page.h"
#include "menus/leaderboards/leaderboards_page.h"
#include "menus/lobby/main_page.h"
#include "menus/navigation/sidebar_manager.h"
#include "menus/navigation/tab_manager.h"
#include "menus/shop/shop_page.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

constexpr float SIDEBAR_WIDTH = 9 * GRID;
constexpr float TAB_HEIGHT = 7 * GRID;

struct TabLook {
    const char* Name;
    const char* Caption;
    const char* Icon;
};

/// By tab index; the character menu's view after item training presses the second.
constexpr TabLook TABS[] = {
    {"LobbyTab", "HOME", "home"},    {"CharactersTab", "HEROES", "people"}, {"ShopTab", "SHOP", "shop"},
    {"RanksTab", "RANKS", "podium"}, {"EventsTab", "EVENTS", "calendar"},
};

Ui<TabButton> BuildTab(Ui<> column, const TabLook& look, TabManager& strip, int index) {
    Ui tab = column.Box(SIDEBAR_WIDTH - 2 * GRID, TAB_HEIGHT).Named(look.Name).With<TabButton>();
    tab->Background = tab.Image("rounded", INDIGO).Fill();
    // The lip that lifts a tab which can be pressed.
    tab->TabBorders = {tab.Image("rounded", Darker(INDIGO, 0.5f)).Dock(Bottom, LIP)};
    tab->Icon = tab.Icon(look.Icon, 64).At(Top, 0, 14);
    tab->TabText = tab.Label(look.Caption, TEXT_SMALL).Width(SIDEBAR_WIDTH - 3 * GRID).At(Bottom, 0, 14);
    // The index is bound to the click, and the manager gets its buttons in the order of the calls.
    // Tabs must therefore be built from 0 upwards, or the index would no longer match the button's
    // place in TabButtons.
    tab.Tappable().OnClick(strip, &TabManager::TabButtonPressed, index);
    strip.TabButtons.push_back(tab);
    return tab;
}

} // namespace

RectTransform& SidebarColumn(MenuContext& menu) {
    // The column is recognised by its name alone, so this text and the one given to the panel
    // below must stay the same. If they differed, each call would add another column.
    if (SceneObject* found = menu.Sidebar.Object().FindChild("SidebarColumn")) {
        return found->Get<RectTransform>();
    }
    Ui column = menu.Sidebar.Panel(NIGHT).Named("SidebarColumn").Dock(Left, SIDEBAR_WIDTH).Pivot(Left);
    column.Edge(Right, 6, INK.WithAlpha(0.6f));
    return column.Area();
}

void BuildSidebar(MenuContext& menu) {
    Ui<> column = SidebarColumn(menu);
    Ui<SidebarManager> sidebar = column.With<SidebarManager>();
    Ui<TabManager> strip = menu.Shared<TabManager>();
    strip->InitializeOnEnable = true;
    strip->InitializeOnlyOnce = true;
    strip->ChangeMenuOnEnableInitialization = false;
    strip->ActiveTabColor = GOLD;
    strip->DeactiveTabColor = INDIGO;
    strip->ActiveTabIconColor = Color::WHITE;
    strip->DeactiveTabIconColor = TEXT_MUTED;
    strip->ActiveTabTextColor = Color::WHITE;
    strip->DeactiveTabTextColor = TEXT_MUTED;
    // The manager presses tabs by index from elsewhere, so it needs the strip itself.
    menu.Manager.SidebarTabManager = strip;

    Ui tabs = column.Column(GRID).At(Top, 0, 2 * GRID);
    std::vector<Ui<TabButton>> built;
    built.reserve(static_cast<int>(std::size(TABS)));
    for (int index = 0; index < static_cast<int>(std::size(TABS)); ++index) {
        built.push_back(BuildTab(tabs, TABS[index], *strip, index));
    }
    // These numbers are places in TABS. A tab inserted or moved there shifts the targets here and
    // the badges below.
    built[0]->MainMenuPageTarget = menu.Page<MainPage>();
    built[1]->MainMenuPageTarget = menu.Page<CharacterCollectionPage>();
    built[2]->MainMenuPageTarget = menu.Page<ShopPage>();
    built[3]->MainMenuPageTarget = menu.Page<LeaderboardsPage>();
    built[4]->MainMenuPageTarget = menu.Page<EventsPage>();
    // The badges start hidden, and only the heroes, shop and events tabs have one. The sidebar
    // shows them later, with the two pages below as its sources.
    sidebar->GrindelerNotification = built[1].Badge().Hidden();
    sidebar->ShopNotification = built[2].Badge().Hidden();
    sidebar->EventsNotification = built[4].Badge().Hidden();
    sidebar->EventsPageSource = menu.Page<EventsPage>();
    sidebar->ShopPageSource = menu.Page<ShopPage>();
}

// Call this once for each page that keeps the sidebar, before adding its content. The backdrop is
// made first so that it lies behind the safe area.
SafeAreaInset& SidebarPageArea(MenuContext& menu, MainMenuPage& page) {
    page.IsSideBarMenu = true;
    const Ui<MainMenuPage> node(page);
    node.Backdrop();
    Ui<SafeAreaInset> area = node.SafeArea();
    // The area needs the column's rectangle to keep the content beside it. Asking for it here
    // creates the column if BuildSidebar has not run yet.
    area->Sidebar = SidebarColumn(menu);
    return *area;
}

} // namespace tussel
