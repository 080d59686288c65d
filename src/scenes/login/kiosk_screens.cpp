/*
 * Builds the replay kiosk's screen, one row of its replay list and the splash scene. The developer
 * menu's kiosk page passes the first two builders on as templates, so they run only when something
 * asks for a dashboard or a row. Both add their component to the given object, fill in its fields
 * and return a reference to it.
 */
#include "app/kiosk/dashboard_ui.h"
#include "app/kiosk/replay_instance.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/ui.h"
#include "scenes/login/login_scene.h"

namespace tussel {
namespace {

using namespace kit;

/// Over the arena and its HUD, under the developer menu and the toast.
constexpr float KIOSK_DEPTH = 60;
constexpr float BAR_HEIGHT = 5 * GRID;

/// "DEV  Users 3 · 3  Rooms 1 · 1  Traffic 1.5K": the two periods of each figure are shown side by side.
void BuildEnvironment(Ui<> bar, DashboardUI& ui, int environment, const char* name, Color tint) {
    // Each environment gets a third of the bar: number 1 spans from 1/3 to 2/3. Dividing by 3.0f
    // keeps the fraction, which integer division would drop.
    Ui row = bar.Row(GRID / 2).Span({environment / 3.0f, 0}, {(environment + 1) / 3.0f, 1}).Align(Center);
    row.Label(name, TEXT_SMALL).Tint(tint);
    const int first = environment * DashboardUI::COUNTERS_PER_ENVIRONMENT;
    // One entry for each counter of an environment. A null entry continues the figure before it,
    // so its number follows without a caption of its own.
    const char* captions[] = {"Users", nullptr, "Rooms", nullptr, "Traffic"};
    for (int index = 0; index < DashboardUI::COUNTERS_PER_ENVIRONMENT; ++index) {
        if (captions[index]) {
            row.Text(captions[index], TEXT_SMALL).Tint(TEXT_MUTED);
        }
        // The counters of all environments share one flat array: with five for each, those of PROD
        // start at 2 * 5 = 10.
        ui.CounterTexts[first + index] = row.Label("---", TEXT_SMALL);
    }
}

} // namespace

DashboardUI& BuildDashboardUI(SceneObject& root) {
    auto& ui = root.Add<DashboardUI>();
    Ui canvas = MakeCanvas(root, "DashboardCanvas", KIOSK_DEPTH);

    Ui bar = canvas.Image({}, INK.WithAlpha(0.8f)).Named("BottomBar").Dock(Bottom, BAR_HEIGHT);
    ui.BottomBar = bar;
    BuildEnvironment(bar, ui, 0, "DEV", GREEN);
    BuildEnvironment(bar, ui, 1, "STAGE", BLUE);
    BuildEnvironment(bar, ui, 2, "PROD", GOLD);

    Ui file = canvas.Tag("", PANEL).Named("FileNameContainer").At(TopLeft, 2 * GRID, 2 * GRID);
    ui.FileNameContainer = file;
    ui.FileName = file.Caption();

    Ui waiting = canvas.Panel(INDIGO).Named("WaitingMessage").Size(40 * GRID, 6 * GRID).At(Top, 0, 4 * GRID);
    ui.WaitingMessage = waiting;
    ui.WaitingMessageText = waiting.Label("", TEXT_LABEL).Fill(GRID);

    Ui loading = canvas.Panel(INDIGO).Named("LoadingMessage").Size(40 * GRID, 6 * GRID).At(Center, 0, -8 * GRID);
    ui.LoadingMessage = loading;
    ui.LoadingMessageText = loading.Label("", TEXT_LABEL).Fill(GRID);

    Ui error = canvas.Panel(RED).Named("ErrorPanel").Size(44 * GRID, 10 * GRID).At(Center);
    ui.ErrorPanel = error;
    ui.ErrorText = error.Paragraph("", TEXT_LABEL).Fill(2 * GRID).Align(Center);
    return ui;
}

ReplayInstance& BuildReplayRow(SceneObject& root) {
    Ui(root).Size(27 * GRID, TOUCH);
    auto& instance = root.Add<ReplayInstance>();
    Ui row = Ui(root).Button("", RAISED).Fill();
    instance.Text = row.Caption();
    instance.ButtonImage = row.Object().Get<Image>();
    // The same colour as the button was built with, so a row looks alike before its first
    // selection and after it is deselected.
    instance.DefaultColor = RAISED;
    instance.SelectedColor = GOLD;
    row.OnClick(instance, &ReplayInstance::Press);
    // The row comes out inactive and has to be activated by whoever uses it.
    root.SetActive(false);
    return instance;
}

// Adds no button and no component of its own, so nothing built here leads on from this scene.
void BuildSplashScreen(SceneObject& scene) {
    Ui canvas = MakeCanvas(scene, "SplashCanvas");
    canvas.Backdrop();
    canvas.Rays(60 * GRID, PURPLE.WithAlpha(0.6f));
    canvas.Icon("logo").Size(1080, 290).At(Center, 0, 6 * GRID);
    canvas.Heading("REPLAYS", TEXT_HEADING).At(Center, 0, -6 * GRID);
}

} // namespace tussel
