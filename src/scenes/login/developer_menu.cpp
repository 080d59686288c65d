/*
 * Builds the developer menu as one canvas with three parts: a statistics overlay, an empty corner
 * area and a panel of tabbed pages. BuildDeveloperMenu adds the CheatMenuManager first, and the
 * other builders store what they make in its fields. Each page builder adds its cheat component to
 * the page's own object, points the component's fields at the new controls and routes the
 * controls' events to its methods. Those listeners hold weak handles, so an event that comes after
 * the component is gone does nothing. The overlay and the panel start hidden.
 */
#include "app/debug/cheat_dashboard.h"
#include "app/debug/cheat_menu_manager.h"
#include "app/debug/cheat_pages.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "menus/navigation/tab_manager.h"
#include "menus/widgets/counters.h"
#include "scenes/kit/ui.h"
#include "scenes/login/login_scene.h"

namespace tussel {
namespace {

using namespace kit;

/// Over the toast, under the error overlay.
constexpr float MENU_DEPTH = 95;
// Side of the square in the top right corner that CheatMenuManager gets as its button area. It is
// a bare box with no picture.
constexpr float HIDDEN_AREA = 5 * GRID;
constexpr float PANEL_WIDTH = 72 * GRID;
constexpr float PANEL_HEIGHT = 41 * GRID;
constexpr float TAB_WIDTH = 14 * GRID;
// Two columns with their gap and left margin take 1 + 23 + 1 + 23 = 48 GRID. The well that holds
// the pages is 72 - 16 - 1 = 55 GRID wide, so both fit.
constexpr float CONTROL_WIDTH = 23 * GRID;

/// A page: two columns of controls, filled top to bottom.
Ui<RowLayout> PageGrid(Ui<> page) {
    return page.Grid(2, GRID).At(TopLeft, GRID, GRID);
}

// Works in a column as well as in a grid, as BuildKiosk shows. The button is returned so that a
// caller can reach its parts, as BuildBots does for the image.
Ui<BasicButton> Action(Ui<> grid, std::string caption, std::function<void()> action, Color tint = RAISED) {
    return grid.Button(std::move(caption), tint).Size(CONTROL_WIDTH, 4 * GRID).OnClick(std::move(action));
}

/// A cell with the control's name above it, for controls that show only their value.
Ui<> Captioned(Ui<> grid, std::string caption) {
    // Half as tall again as a touch target: the caption takes the top, and the caller must place
    // its control at the bottom.
    Ui cell = grid.Box(CONTROL_WIDTH, 3 * TOUCH / 2);
    cell.Text(std::move(caption), TEXT_SMALL).At(TopLeft);
    return cell;
}

// Page is deduced from both the component and the handler, so the handler must be declared in
// exactly that class, not in a base of it.
template <class Page> void Bind(Ui<Toggle> toggle, Page& page, void (Page::*handler)(bool)) {
    toggle->Changed.Listen([handle = WeakHandle<Page>(page), handler](bool on) {
        if (handle) {
            ((*handle).*handler)(on);
        }
    });
}

// Turns a method and its arguments into a click action. Args is deduced from the method and from
// the values, so the types must match exactly: an int for a bool parameter does not compile. The
// values are copied into the closure, so a loop variable keeps the value it had when the button
// was made.
template <class Page, class... Args>
std::function<void()> Call(Page& page, void (Page::*method)(Args...), Args... args) {
    return [handle = WeakHandle<Page>(page), method, args...] {
        if (handle) {
            ((*handle).*method)(args...);
        }
    };
}

void BuildGeneral(Ui<> page) {
    auto& general = page.Object().Add<CheatGeneral>();
    // Placed on the page itself, not in the grid, so it stays in the corner however many controls
    // are added.
    general.BuildText = page.Text("", TEXT_SMALL).At(BottomLeft, GRID, GRID);
    Ui grid = PageGrid(page);
    general.UiToggle = grid.Toggle("Show the match HUD");
    general.StatsToggle = grid.Toggle("Show relay statistics");
    general.ErrorsToggle = grid.Toggle("Show errors");
    general.VerboseToggle = grid.Toggle("Verbose backend log");
    // The component's field is wrapped as a Ui<Toggle> again, because that is the type Bind takes.
    Bind(Ui<Toggle>(*general.UiToggle), general, &CheatGeneral::OnToggleUI);
    Bind(Ui<Toggle>(*general.StatsToggle), general, &CheatGeneral::OnToggleBasicStats);
    Bind(Ui<Toggle>(*general.ErrorsToggle), general, &CheatGeneral::OnToggleShowErrors);
    Bind(Ui<Toggle>(*general.VerboseToggle), general, &CheatGeneral::OnVerboseNetToggle);
    Action(grid, "END MATCH", Call(general, &CheatGeneral::EndGame), GOLD);
    Action(grid, "LEAVE MATCH", Call(general, &CheatGeneral::LeaveGame));
    Action(grid, "SKIP TUTORIAL", Call(general, &CheatGeneral::SkipTutorialAndLeaveGame));
    Action(grid, "CHARACTER PREVIEW", Call(general, &CheatGeneral::OpenCharacterPreview));
    Action(grid, "REPLAY REWARDS", Call(general, &CheatGeneral::ReplayRewards));
    Action(grid, "UPLOAD LOG", Call(general, &CheatGeneral::UploadGameLog));
    // Takes up a cell although it starts empty, so the layout keeps room for the text that
    // CheatGeneral puts there.
    general.UploadText = grid.Text("", TEXT_SMALL).Size(CONTROL_WIDTH, 4 * GRID).Align(Left);
}

void BuildAccount(Ui<> page) {
    auto& account = page.Object().Add<CheatAccount>();
    Ui grid = PageGrid(page);
    Action(grid, "UNLOCK ALL", Call(account, &CheatAccount::UnlockAllItems), GOLD);
    Action(grid, "RESET BOX TIMERS", Call(account, &CheatAccount::ResetGachaTimeouts));
    Action(grid, "EDIT INVENTORY", Call(account, &CheatAccount::OpenInventoryEditor));
    Action(grid, "RESEND REMINDERS", Call(account, &CheatAccount::ResendNotifications));
    Action(grid, "REVEAL CHARACTERS", Call(account, &CheatAccount::OpenGachaWithAllCharacters, true));
    Action(grid, "REVEAL ITEMS", Call(account, &CheatAccount::OpenGachaWithAllItems, true));
    // The delay is in minutes: 1440 of them make one day.
    Ui delay = Captioned(grid, "Reminder delay (min)").TextField("1440").Width(CONTROL_WIDTH).At(Bottom);
    account.NotificationDelay = delay;
    // Bind only fits handlers that take a bool, so the weak handle is checked by hand here. The
    // text is passed on as typed, once editing ends.
    delay->EditEnded.Listen([handle = WeakHandle<CheatAccount>(account)](const std::string& text) {
        if (handle) {
            handle->OnEndEditNotificationDelay(text);
        }
    });
    Action(grid, "NEW ACCOUNT", Call(account, &CheatAccount::CreateNewAccountOnNextRestart), RED);
    Action(grid, "DELETE SETTINGS", Call(account, &CheatAccount::NukeSettings), RED);
    Action(grid, "CLOSE GAME", Call(account, &CheatAccount::CloseGame), RED);
}

void BuildBots(Ui<> page) {
    auto& bots = page.Object().Add<CheatBots>();
    Ui grid = PageGrid(page);
    bots.DisableBotsToggle = grid.Toggle("Disable bots");
    bots.FirstPlayerBotToggle = grid.Toggle("First player is a bot");
    bots.ValidateToggle = grid.Toggle("Validate on the server");
    Bind(Ui<Toggle>(*bots.DisableBotsToggle), bots, &CheatBots::OnToggleDisableBots);
    Bind(Ui<Toggle>(*bots.FirstPlayerBotToggle), bots, &CheatBots::OnToggleFirstPlayerBot);
    Bind(Ui<Toggle>(*bots.ValidateToggle), bots, &CheatBots::OnToggleValidateServerSimulation);
    // An empty fourth cell after the three toggles. With 3 + 1 = 4 cells in two columns, the
    // difficulty buttons start on a new row.
    grid.Box(CONTROL_WIDTH, TOUCH);
    constexpr const char* DIFFICULTIES[] = {"AUTO", "EASY", "MEDIUM", "HARD"};
    // The position in DIFFICULTIES is also the value sent to SetBotDifficulty and the slot of the
    // button's image: AUTO is 0 and HARD is 3. Reordering the captions changes what each button
    // does.
    for (int index = 0; index < 4; ++index) {
        Ui button = Action(grid, DIFFICULTIES[index], Call(bots, &CheatBots::SetBotDifficulty, index), Color::WHITE);
        bots.DifficultyButtons[index] = button.Object().Get<Image>();
    }
}

void BuildMatchMaking(Ui<> page) {
    auto& matchmaking = page.Object().Add<CheatMatchMaking>();
    Ui toggle = PageGrid(page).Toggle("Use the old matchmaking");
    matchmaking.OldMatchmakerToggle = toggle;
    Bind(toggle, matchmaking, &CheatMatchMaking::OnToggleOldMatchmaker);
}

void BuildLag(Ui<> page) {
    auto& lag = page.Object().Add<CheatLagSimulator>();
    Ui grid = PageGrid(page);
    Ui active = grid.Toggle("Simulate a bad network");
    lag.ActiveToggle = active;
    Bind(active, lag, &CheatLagSimulator::OnSimulationActiveToggle);
    lag.RttText = grid.Text("RTT: -\nRTT Variance: -", TEXT_SMALL).Size(CONTROL_WIDTH, TOUCH).Align(Left);
    constexpr std::pair<const char*, float> SLIDERS[] = {
        {"Lag in (ms)", 1000},    {"Lag out (ms)", 1000}, {"Jitter in (ms)", 500},
        {"Jitter out (ms)", 500}, {"Loss in (%)", 100},   {"Loss out (%)", 100},
    };
    // SLIDERS must have a row for each slot of lag.Sliders, in the same order, because the index
    // alone ties a caption and its maximum to a slot.
    for (std::size_t index = 0; index < lag.Sliders.size(); ++index) {
        // Narrower than its cell: the handle overhangs the track's ends, and would touch the next slider's track.
        Ui slider = Captioned(grid, SLIDERS[index].first)
                        .Slider(0, SLIDERS[index].second)
                        .Width(CONTROL_WIDTH - TOUCH)
                        .At(Bottom);
        slider->WholeNumbers = true;
        // The negative offset lifts the number above the slider's top edge, level with the caption
        // of the cell.
        slider.Text("0", TEXT_SMALL).At(TopRight, 0, -TOUCH / 2).With<SliderValue>();
        // Moving a slider while the simulation is off changes only the slider. While it is on,
        // each change assigns the parameters again.
        slider->Changed.Listen([handle = WeakHandle<CheatLagSimulator>(lag)](float) {
            if (handle && handle->ActiveToggle && handle->ActiveToggle->IsOn()) {
                handle->AssignSimulationParameters();
            }
        });
        lag.Sliders[index] = slider;
    }
    Action(grid, "FORCE DISCONNECT", Call(lag, &CheatLagSimulator::ForceDisconnect), RED);
}

void BuildKiosk(Ui<> page) {
    auto& kiosk = page.Object().Add<CheatDashboard>();
    // Only the builder functions are handed over, so opening this page creates neither the
    // dashboard nor a row.
    kiosk.DashboardTemplate = BuildDashboardUI;
    kiosk.RowTemplate = BuildReplayRow;
    Ui buttons = page.Column(GRID).At(TopLeft, GRID, GRID);
    Action(buttons, "START KIOSK", Call(kiosk, &CheatDashboard::StartDashboard), GOLD);
    Action(buttons, "SKIP REPLAY", Call(kiosk, &CheatDashboard::SkipReplay));
    Action(buttons, "LIST REPLAYS", Call(kiosk, &CheatDashboard::GetReplays));
    Action(buttons, "PLAY SELECTED", Call(kiosk, &CheatDashboard::PlaySelectedReplay));
    // The buttons end at 1 + 23 = 24 GRID, so the list starts at 25. That leaves 55 - 25 - 1 = 29
    // GRID for rows that BuildReplayRow makes 27 wide.
    Ui list = page.Well(INK).Fill({CONTROL_WIDTH + 2 * GRID, GRID, GRID, GRID}).ScrollList(GRID / 2);
    kiosk.RowParent = list.Content().Object();
}

/// One control of each kind, bound to keys that only developers read.
void BuildSettings(Ui<> page) {
    Ui grid = PageGrid(page);
    Ui toggle = grid.Toggle("Debug option");
    // Unlike on the other pages, the component sits on the control's object, one for each setting,
    // and SettingsField names the key it works with.
    auto& toggleSetting = toggle.Object().Add<CheatToggleSettings>();
    toggleSetting.SettingsField = "DebugOption";
    toggleSetting.Control = toggle;
    Bind(toggle, toggleSetting, &CheatToggleSettings::OnCheatToggled);

    Ui dropdown = Captioned(grid, "Debug choice").Dropdown({"Default", "Fast", "Slow"}).Width(CONTROL_WIDTH).At(Bottom);
    auto& choice = dropdown.Object().Add<CheatDropdownSelection>();
    choice.SettingsField = "DebugChoice";
    choice.Control = dropdown;
    // The handler gets the position of the choice, not its text, so the order of the options
    // matters.
    dropdown->Changed.Listen([handle = WeakHandle<CheatDropdownSelection>(choice)](int index) {
        if (handle) {
            handle->OnCheatDropdownValueChanged(index);
        }
    });

    Ui field = Captioned(grid, "Debug number").TextField().Width(CONTROL_WIDTH).At(Bottom);
    auto& decimal = field.Object().Add<CheatDecimalSettings>();
    decimal.SettingsField = "DebugDecimal";
    decimal.Control = field;
    field->EditEnded.Listen([handle = WeakHandle<CheatDecimalSettings>(decimal)](const std::string& text) {
        if (handle) {
            handle->OnCheatDecimalValueChanged(text);
        }
    });
}

void BuildStats(Ui<> canvas, CheatMenuManager& menu) {
    Ui stats = canvas.Group("BasicStats");
    // The plate spans 1 to 13 GRID across and the text 1.5 to 12.5, which leaves half a GRID on
    // either side.
    stats.Image({}, INK.WithAlpha(0.6f)).Size(12 * GRID, 10 * GRID).At(TopLeft, GRID, 6 * GRID);
    auto& overlay = stats.Object().Add<CheatBasicStats>();
    overlay.Text =
        stats.Text("", TEXT_SMALL).Size(11 * GRID, 10 * GRID).At(TopLeft, 3 * GRID / 2, 6 * GRID).Align(TopLeft);
    // The manager holds the whole group, so showing or hiding it takes the plate and the text
    // together.
    menu.BasicStats = stats;
    stats.Hidden();
}

void BuildPanel(Ui<> canvas, CheatMenuManager& menu) {
    Ui screen = canvas.Group("CheatsPanel");
    screen.Blocker();
    screen.Image({}, SHADE);
    Ui panel = screen.Panel().Size(PANEL_WIDTH, PANEL_HEIGHT);
    panel.Heading("DEVELOPER", TEXT_LABEL).At(TopLeft, 2 * GRID, GRID);
    panel.Button("CLOSE", RED)
        .Size(8 * GRID, 4 * GRID)
        .At(TopRight, GRID, GRID)
        .OnClick(menu, &CheatMenuManager::CloseCheatsMenu)
        .AsBack();

    // Each opening starts again on the first page, with a tab for each page named after it.
    Ui<MenuTabManager> tabs = panel.Group("Tabs").With<MenuTabManager>();
    tabs->TabButtonsParent = tabs.Column(GRID).At(TopLeft, GRID, 6 * GRID);
    // A builder for one tab button: it sizes the object it is given and fills it with a button
    // that has no caption yet.
    tabs->TabButtonModel = [](SceneObject& root) { Ui(root).Size(TAB_WIDTH, 4 * GRID).Button("", BLUE).Fill(); };
    Ui content = panel.Well().Fill({TAB_WIDTH + 2 * GRID, GRID, GRID, 6 * GRID});
    // The order here is the order of the tabs, and each title also names its group. Seven buttons
    // of 4 GRID with six gaps take 34, and from 6 GRID down they end at 40 of the panel's 41, so
    // another tab needs a taller panel or smaller buttons.
    constexpr std::pair<const char*, void (*)(Ui<>)> PAGES[] = {
        {"GENERAL", BuildGeneral},         {"ACCOUNT", BuildAccount}, {"BOTS", BuildBots},
        {"MATCHMAKING", BuildMatchMaking}, {"LAG", BuildLag},         {"KIOSK", BuildKiosk},
        {"SETTINGS", BuildSettings},
    };
    for (const auto& [title, build] : PAGES) {
        // Pages are all built at once and hidden, so their components exist before a tab is first
        // chosen.
        Ui page = content.Group(title).Hidden();
        build(page);
        tabs->Tabs.push_back(page.Area());
    }
    menu.CheatsPanel = screen;
    screen.Hidden();
}

} // namespace

void BuildDeveloperMenu(SceneObject& root) {
    auto& menu = root.Add<CheatMenuManager>();
    Ui canvas = MakeCanvas(root, "CheatsCanvas", MENU_DEPTH);
    BuildStats(canvas, menu);
    menu.CheatsButtonArea = canvas.Box(HIDDEN_AREA, HIDDEN_AREA).Named("CheatsButtonArea").At(TopRight);
    BuildPanel(canvas, menu);
}

} // namespace tussel
