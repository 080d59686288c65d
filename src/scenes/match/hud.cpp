/*
 * Puts together the HUD of a match and returns the pieces that a mode's own components go on to
 * use. The input controls, overheads, death screen and intro are there in every mode, while the
 * mode's team sizes and battle type decide on the clock, the coin counters and the team scores.
 * The intro has a canvas of its own, as the HUD's canvas is hidden while it plays. A target
 * indicator is added later, to a HUD that is already built.
 */
#include "scenes/match/hud.h"

#include "app/audio/play_audio_on_start.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/match/hud_controls.h"
#include "scenes/match/hud_overheads.h"
#include "view/hud/death_ui_manager.h"
#include "view/hud/match_intro.h"
#include "view/hud/scoreboard.h"
#include "view/hud/target_indicator.h"

#include <utility>

namespace tussel {
namespace {

using namespace kit;

constexpr float HUD_DEPTH = 10;
// One above the HUD, so that the words are drawn over it, and well below the canvas of the end
// pages.
constexpr float INTRO_DEPTH = 11;

void AddClock(Ui<> safe) {
    Ui clock = safe.Image("pill", INK.WithAlpha(0.7f)).Size(228, 84).At(Top, 0, GRID).Named("Clock");
    clock.With<GameModeTimer>()->ClockText = clock.Label("", 56).Fill();
}

std::vector<Ui<Image>> AddTeamScores(Ui<> safe, const Art& icon) {
    auto& scores = safe.Object().Add<TeamScores>();
    std::vector<Ui<Image>> panels;
    // The side, -1 or 1, mirrors everything about the clock: the icon stands 52 towards the outer
    // edge and the number 36 towards the clock. The left panel comes first, so texts and panels
    // are in the same order.
    for (const float side : {-1, 1}) {
        Ui panel = safe.Panel(side < 0 ? BLUE : RED).Size(204, 108).At(Top, side * 240, 18).Named("TeamScore");
        // Touches on the panel go through to whatever lies beneath it.
        panel->BlocksTouches = false;
        panel.Icon(icon, 66).At(Center, side * 52, LIP / 2);
        scores.TeamScoreTexts.push_back(panel.Heading("0").Size(100, 84).At(Center, side * -36, LIP / 2));
        panels.push_back(panel);
    }
    return panels;
}

DeathUIManager& AddDeathScreen(Ui<> canvas) {
    // The component sits on the canvas and not on the screen it controls, which is hidden; there
    // it would be switched off along with it.
    auto& death = canvas.Object().Add<DeathUIManager>();
    Ui screen = canvas.Group("DeathScreen").Hidden();
    screen.Image("vignette", INK.WithAlpha(0.85f));
    screen.Heading("KNOCKED OUT!", 84).At(Center, 0, 240).Tint(RED);
    screen.Label("BACK IN").At(Bottom, 0, 264);
    death.DeathCanvas = screen;
    death.DeathTimer = screen.Heading("", 150).At(Bottom, 0, 72);
    return death;
}

void AddIntro(SceneObject& scene) {
    Ui canvas = MakeCanvas(scene, "MatchIntro", INTRO_DEPTH);
    const auto word = [&](std::string text, Color tint) {
        return canvas.Heading(std::move(text), 220).At(Center, 0, 96).Tint(tint).Hidden();
    };
    // Each word is shown by switching it on, so it calls out as it appears.
    const auto calledWord = [&](std::string text, Color tint, std::string sound) {
        Ui shown = word(std::move(text), tint);
        shown.Object().Add<PlayAudioOnStart>(std::move(sound));
        return shown;
    };
    Ui intro = canvas.With<MatchIntro>();
    intro->IntroCamera = canvas->ViewCamera;
    intro->ReadyText = calledWord("READY?", TEXT, "ui/countdown");
    intro->GoText = calledWord("GO!", GOLD, "ui/go");
    // Made with `word` and not `calledWord`, so it appears without a sound from here.
    intro->EndText = word("TIME'S UP!", GOLD);
    Ui instructions = canvas.Heading("", 84).At(Center, 0, 312).Hidden();
    instructions.With<CanvasGroup>();
    intro->ModeDescriptionText = instructions;
}

} // namespace

MatchHud BuildMatchHud(SceneObject& scene, const GameModeData& mode) {
    // A mode with a single team size counts as not competitive, which leaves out the clock, the
    // coin counters and the team scores.
    const bool competitive = mode.TeamSizes.size() > 1;
    const bool collectsCoins = competitive && mode.BattleType == BattleType::Zozavuzevud;

    Ui canvas = MakeCanvas(scene, "Hud", HUD_DEPTH);
    canvas.With<HideCanvasDuringIntro>();
    // The plates lie on the ground, so they go into the scene and not onto the canvas.
    AddCharacterPlates(scene);
    AddOverheads(canvas, collectsCoins);
    DeathUIManager& death = AddDeathScreen(canvas);
    MatchHud hud{canvas, AddControls(canvas), death};

    Ui safe = canvas.SafeArea();
    if (competitive) {
        AddClock(safe);
    }
    // Coin counters and team scores exclude each other. Without team scores, ScorePanels stays
    // empty, so a user of the HUD must not count on two entries.
    if (competitive && !collectsCoins) {
        hud.ScorePanels = AddTeamScores(safe, mode.BattleType == BattleType::Zoduvadiz ? "gem" : "ball");
    }
    AddIntro(scene);
    return hud;
}

TargetIndicator& AddTargetIndicator(const MatchHud& hud, const std::string& caption) {
    Ui layer = hud.Canvas.Group("TargetIndicator").Pivot(BottomLeft);
    // The first place among its siblings puts the markers beneath the rest of the HUD, although
    // they are added last.
    layer.Object().SetSiblingIndex(0);
    const auto marker = [&](Art arrow, Vector2 arrowAt, Vector2 captionAt) {
        // A box of no size is the point itself; the arrow and the caption are set off from it.
        Ui root = layer.Box(0, 0).Hidden();
        root.Icon(std::move(arrow), 96).Move(arrowAt.x, arrowAt.y).Tint(GOLD);
        root.Label(caption).Move(captionAt.x, captionAt.y).Tint(GOLD);
        return root;
    };
    Ui indicator = layer.With<TargetIndicator>();
    // The offsets point inward. At the left edge the arrow, 96 wide and centred 72 from the point,
    // covers 24 to 120 and so stays on the screen. Over a visible target it floats above, pointing
    // down.
    indicator->LeftEdgeIndicator = marker("arrow_left", {72, 0}, {84, 72});
    indicator->RightEdgeIndicator = marker("arrow_right", {-72, 0}, {-84, 72});
    indicator->VisibleIndicator = marker("arrow_down", {0, 72}, {0, 144});
    return *indicator;
}

} // namespace tussel
