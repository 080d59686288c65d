/*
 * Builds the pages that follow a match: results, then statistics, then rewards, linked through
 * NextPage behind a flow component that is given the first of them. The pages share one canvas,
 * while the characters stand on a stage far above the arena, on a layer of their own. A camera
 * that draws just that layer puts them on top of the pages. Each page's builder makes the widgets
 * and hands them to the fields of its view, which starts out with empty texts and hidden rows. The
 * links between pages are set last, once all three views exist.
 */
#include "scenes/match/end_game_pages.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "match/results/results_view.h"
#include "match/results/rewards_view.h"
#include "match/results/stats_view.h"
#include "menus/widgets/blur.h"
#include "menus/widgets/counters.h"
#include "scenes/kit/ui.h"

namespace tussel {
namespace {

using namespace kit;

/// Over the HUD.
constexpr float END_CANVAS_DEPTH = 30;
// Shared by the name plates and the points, so that in rows of equal spacing a character's points
// stand in line with its plate.
constexpr float PLATE_WIDTH = 336;
constexpr float STATS_CARD_WIDTH = 384;
constexpr float STATS_CARD_HEIGHT = 624;
/// Where the characters stand while the pages show them: out of the arena's sight.
constexpr Vector3 STAGE{0, 400, 0};
constexpr float STAGE_FIELD_OF_VIEW = 40;
constexpr float PORTRAIT = 192;
// The texture is square, as the portrait's well on the card is.
constexpr int PORTRAIT_PIXELS = 256;
constexpr float PORTRAIT_FIELD_OF_VIEW = 30;

/// How much of what lies behind a page shows through its backdrop.
constexpr float BACKDROP_ALPHA = 0.82f;

/// A blurred still of what the cameras show (all that draw to the screen, when none are given), under the page.
Blur& StillBehind(Ui<> page, std::vector<WeakHandle<Camera>> cameras) {
    Ui<Blur> blur = page.Still();
    blur->Cameras = std::move(cameras);
    return *blur;
}

// Lets a tap on the page move it on. The rewards page does not use this, as its claim button does
// the same work.
void Tap(Ui<> page, EndGamePage& target) {
    page.Blocker().Tappable().OnClick(target, &EndGamePage::OnPointerClick);
}

/// Four name plates in a row, for one of the layouts.
WeakHandle<SceneObject> NamePlates(Ui<> page, const char* name, float spacing) {
    // The row starts hidden, and its plates have no text yet. The results page makes one row per
    // layout at the same place, so no more than one of them should be shown at a time.
    Ui<RowLayout> row = page.Row(spacing).Named(name).At(Bottom, 0, 8 * GRID).Hidden();
    for (int i = 0; i < ResultsView::POSITIONS; ++i) {
        Ui box = row.Box(PLATE_WIDTH, 80);
        auto& plate = box.Object().Add<CharacterNamePlate>();
        plate.Background = box.Panel(PANEL).Fill();
        plate.Text = box.Label("", TEXT_LABEL).Width(PLATE_WIDTH - GRID);
        // Both pairs of colours are set on every plate, as it is not known here which one will
        // belong to the local player.
        plate.LocalPlateColor = GOLD;
        plate.LocalTextColor = TEXT;
        plate.RegularPlateColor = PANEL;
        plate.RegularTextColor = TEXT;
    }
    return row.Object();
}

// The points below the name plates, one box for each position. Like the plates they are made once
// per layout and start hidden.
WeakHandle<SceneObject> Points(Ui<> page, const char* name, float spacing) {
    Ui<RowLayout> row = page.Row(spacing).Named(name).At(Bottom, 0, 3 * GRID).Hidden();
    for (int i = 0; i < ResultsView::POSITIONS; ++i) {
        row.Box(PLATE_WIDTH, 64).Label("0", TEXT_LABEL).Tint(GOLD);
    }
    return row.Object();
}

ResultsView& BuildResultsPage(Ui<> canvas, SceneObject& stage, Camera& uiCamera, Camera& charactersCamera,
                              Camera& arenaCamera) {
    Ui page = canvas.Group("Results");
    auto& results = page.Object().Add<ResultsView>();
    // Just the arena's camera is named, so the HUD, which has a camera of its own, stays out of
    // the still.
    results.ResultsViewBlur = StillBehind(page, {arenaCamera});
    results.UICamera = uiCamera;
    results.CharactersCamera = charactersCamera;
    // Both fields get the same stage, and the rewards page is later given it too, so the
    // characters can stay where they are from page to page.
    results.CharacterParent = stage;
    results.ResultsCharactersRoot = stage;
    // The page moves on after this time even if nobody taps; the statistics page does the same
    // with 10.
    results.MoveAutomaticallyToNextView = true;
    results.TimeToMoveAutomaticallyToNextView = 8;
    results.BackgroundGradient = page.Backdrop(INDIGO, NIGHT.WithAlpha(BACKDROP_ALPHA));
    // The tints all carry the backdrop's alpha, so the still shows through to the same degree
    // whichever one is used.
    results.Gradients = {Darker(GOLD, 0.45f).WithAlpha(BACKDROP_ALPHA), SLATE.WithAlpha(BACKDROP_ALPHA),
                         Darker(RED, 0.4f).WithAlpha(BACKDROP_ALPHA)};
    Tap(page, results);
    Ui<Image> spot = page.Image("glow", Lighter(GOLD, 0.4f).WithAlpha(0.6f)).Size(360, 760).At(Bottom, 0, 4 * GRID);
    results.FocusSpot = spot.Area();
    // The glow starts switched off. The view already holds its area and can place it before
    // showing it.
    spot.Object().SetActive(false);
    results.WinStateTitle = page.Heading("", TEXT_TITLE).At(Top, 0, 2 * GRID);
    // Every layout is built in advance, and the view gets a handle to each. The team plates stand
    // closer together than the other two rows, by GRID instead of twice that.
    results.FreeForAllNamePlates = NamePlates(page, "FreeForAllPlates", 2 * GRID);
    results.Team2vs2NamePlates = NamePlates(page, "TeamPlates", GRID);
    results.DrawNamePlates = NamePlates(page, "DrawPlates", 2 * GRID);
    results.PersonalPointsWithWinner = Points(page, "PointsWithWinner", 2 * GRID);
    results.PersonalPointsWithDraw = Points(page, "PointsWithDraw", 2 * GRID);
    Ui score = page.Row(2 * GRID).Named("TeamScores").At(Top, 0, 7 * GRID).Hidden();
    auto& teamScores = score.Object().Add<TeamScoreResults>();
    // The icons on both sides have no picture yet, and the score is a placeholder. The row stays
    // hidden, as a match without teams has no use for it.
    teamScores.LocalScoreIcon = score.Icon({}, 96);
    teamScores.ScoreText = score.Heading("0 - 0", TEXT_HEADING);
    teamScores.OppositeScoreIcon = score.Icon({}, 96);
    results.TeamScores = teamScores;
    page.Label("TAP TO CONTINUE", TEXT_SMALL).Tint(TEXT_MUTED).At(BottomRight, 2 * GRID, GRID);
    return results;
}

// Fills the object it is given with one character's card. The statistics page receives this
// function itself, so it must need nothing but that object.
StatsCard& BuildStatsCard(SceneObject& root) {
    Ui card = Ui(root).Size(STATS_CARD_WIDTH, STATS_CARD_HEIGHT);
    auto& stats = root.Add<StatsCard>();
    stats.CharacterBackground = card.Panel(PANEL).Fill();
    stats.WinColor = Darker(GREEN, 0.25f);
    stats.DefeatColor = PANEL;
    Ui portrait = card.Well().Size(PORTRAIT, PORTRAIT).At(Top, 0, GRID);
    stats.CharacterImage = portrait.View();
    // The picture is switched off, so that the well looks empty rather than showing an image
    // without a texture.
    stats.CharacterImage->Owner().SetActive(false);
    stats.Name = card.Label("", TEXT_LABEL).Width(STATS_CARD_WIDTH - 2 * GRID).At(Top, 0, 8 * GRID);
    Ui rows = card.Column(GRID / 2).At(Top, 0, 11 * GRID);
    // The number of rows comes from StatKeys, and the same index is used for StatValues, so the
    // two must be of the same length. The key stands at the left of its line and the value at the
    // right.
    for (std::size_t i = 0; i < stats.StatKeys.size(); ++i) {
        Ui line = rows.Box(STATS_CARD_WIDTH - 2 * GRID, 48);
        stats.StatKeys[i] = line.Text("", TEXT_SMALL).Tint(TEXT_MUTED).At(Left);
        stats.StatValues[i] = line.Label("", TEXT_LABEL).At(Right);
    }
    Ui result = card.Well().Size(STATS_CARD_WIDTH - 2 * GRID, 96).At(Bottom, 0, GRID);
    stats.ResultIcon = result.Icon({}, 72).At(Left, GRID);
    stats.ResultValue = result.Heading("", TEXT_HEADING).At(Right, 2 * GRID);
    return stats;
}

// Draws the characters' layer into a texture of its own instead of to the screen. The clear
// background leaves the card visible around the character.
Camera& AddPortraitCamera(SceneObject& root, int position) {
    SceneObject& object = root.AddChild(fmt::format("PortraitCamera{}", position));
    auto& camera = object.Add<Camera>();
    camera.CullingMask = LayerBit(OFFSTAGE_LAYER);
    camera.Background = Color::CLEAR;
    camera.FieldOfView = PORTRAIT_FIELD_OF_VIEW;
    camera.TargetTexture = std::make_shared<RenderTexture>(PORTRAIT_PIXELS, PORTRAIT_PIXELS);
    // Inactive from the start, so that no portrait is drawn before it is asked for.
    object.SetActive(false);
    return camera;
}

StatsView& BuildStatsPage(Ui<> canvas, SceneObject& root, ResultsView& results) {
    Ui page = canvas.Group("Statistics");
    auto& stats = page.Object().Add<StatsView>();
    // What is on screen as the results page closes.
    results.StatsViewBlur = StillBehind(page, {});
    for (int position = 0; position < ResultsView::POSITIONS; ++position) {
        // Added in order of position, so a camera's index in the list is the position it belongs
        // to.
        stats.PortraitCameras.emplace_back(AddPortraitCamera(root, position));
    }
    stats.MoveAutomaticallyToNextView = true;
    stats.TimeToMoveAutomaticallyToNextView = 10;
    // A local match has no rewards to wait for.
    stats.ContinueOnlyIfOnline = true;
    page.Backdrop(INDIGO.WithAlpha(BACKDROP_ALPHA), NIGHT.WithAlpha(BACKDROP_ALPHA));
    Tap(page, stats);
    page.Heading("STATISTICS").At(Top, 0, 2 * GRID);
    stats.HorizontalLayout = page.Row(2 * GRID).At(Center, 0, -2 * GRID).Object();
    // The function is stored, not called: no card exists until the view builds one, and the row is
    // empty until then.
    stats.StatsCardView = BuildStatsCard;
    page.Label("TAP TO CONTINUE", TEXT_SMALL).Tint(TEXT_MUTED).At(BottomRight, 2 * GRID, GRID);
    return stats;
}

CountAnimation& Count(Ui<> row, Art icon) {
    Ui counter = row.Counter(std::move(icon), "0").Size(360, 96);
    // The animation sits on the counter itself and holds both its picture and its number, which
    // starts at 0.
    auto& count = counter.Object().Add<CountAnimation>();
    count.Icon = counter.Glyph();
    count.Count = counter.Caption();
    return count;
}

RewardsView& BuildRewardsPage(Ui<> canvas, Camera& uiCamera, Camera& charactersCamera) {
    Ui page = canvas.Group("Rewards");
    auto& rewards = page.Object().Add<RewardsView>();
    rewards.UICamera = uiCamera;
    rewards.CharactersCamera = charactersCamera;
    page.Backdrop();
    // Hidden until the view starts the celebration, and made before the heading and the counts so
    // that it lies behind them.
    Ui confetti = page.Rays(60 * GRID, GOLD.WithAlpha(0.5f)).Hidden();
    rewards.Confetti = confetti;
    page.Heading("REWARDS").At(Top, 0, 2 * GRID);

    // The character stands at a fixed distance from the left edge, so that a long weapon raised to the left stays on
    // the narrowest screen, and the counts keep to its right.
    rewards.CharacterPosition = page.Box(GRID, GRID).At(BottomLeft, 20 * GRID, 8 * GRID).Object();
    // Measured from the centre of the screen, while the character's place is measured from the
    // left edge; a change to one does not move the other.
    constexpr float COUNTS_X = 7 * GRID;
    Ui trophies = page.Row(GRID).At(Center, COUNTS_X, 6 * GRID);
    trophies.Icon("trophy", 144);
    auto& trophy = trophies.Object().Add<TrophyIncreaseAnimation>();
    trophy.CurrentTrophiesText = trophies.Heading("0", TEXT_TITLE);
    Ui change = page.Group("TrophyChange");
    // The change has a canvas group apart from the total, so that it can fade without taking the
    // total with it.
    trophy.NewTrophiesCanvasGroup = change.With<CanvasGroup>();
    trophy.NewTrophiesText = change.Heading("", TEXT_HEADING).Tint(GREEN).At(Center, COUNTS_X + 4 * GRID, 12 * GRID);
    rewards.TrophyAnimation = trophy;

    Ui counts = page.Row(3 * GRID).At(Center, COUNTS_X, -5 * GRID);
    rewards.CoinRewardAnimation = Count(counts, "coin");
    rewards.KeyRewardAnimation = Count(counts, "key");

    Ui claim = page.Button("CLAIM", GOLD, "gift").At(Bottom, 0, 4 * GRID);
    // This page gets no NextPage below, so claiming is the last step of the chain.
    claim.OnClick(rewards, &EndGamePage::MoveToNextEndGamePage);
    rewards.ClaimButton = claim;
    return rewards;
}

Camera& AddCharactersCamera(SceneObject& root) {
    SceneObject& object = root.AddChild("CharactersCamera");
    object.SetPosition(STAGE);
    auto& camera = object.Add<Camera>();
    // One above the pages' canvas, 31 against 30, so that the characters are drawn after the pages
    // and appear in front of them.
    camera.Depth = END_CANVAS_DEPTH + 1;
    // Clearing just the depth keeps the picture of the pages. Clearing the colour as well would
    // wipe them out, and keeping the old depth could hide parts of the characters.
    camera.Clear = CameraClear::DepthOnly;
    camera.CullingMask = LayerBit(OFFSTAGE_LAYER);
    camera.FieldOfView = STAGE_FIELD_OF_VIEW;
    return camera;
}

} // namespace

void BuildEndGamePages(SceneObject& scene, Camera& arenaCamera) {
    SceneObject& root = scene.AddChild("EndGame");
    auto& flow = root.Add<EndGameFlow>();
    flow.Collector = root.Add<ResultsCollector>();

    SceneObject& view = root.AddChild("EndGameView");
    Ui<Canvas> canvas = MakeCanvas(view, "EndGameCanvas", END_CANVAS_DEPTH);
    // The camera and the stage hang from the root and not from the view, so switching the canvas
    // off leaves them alone; the flow is therefore handed the canvas and the camera separately.
    Camera& charactersCamera = AddCharactersCamera(root);
    SceneObject& stage = root.AddChild("ResultsCharacters");
    stage.SetPosition(STAGE);
    // Must be the layer that the characters' camera and the portrait cameras draw, or the stage
    // would not be seen by them.
    stage.Layer = OFFSTAGE_LAYER;
    flow.EndGameCanvas = view;
    flow.EndGameCamera = charactersCamera.Owner();

    ResultsView& results = BuildResultsPage(canvas, stage, *canvas->ViewCamera, charactersCamera, arenaCamera);
    StatsView& stats = BuildStatsPage(canvas, root, results);
    RewardsView& rewards = BuildRewardsPage(canvas, *canvas->ViewCamera, charactersCamera);
    rewards.ResultsCharactersRoot = stage;
    // The next page is set twice: NextPage is the link common to all pages, and Stats gives the
    // results their own access to the statistics. The pair below does the same for the rewards.
    results.NextPage = stats;
    results.Stats = stats;
    stats.NextPage = rewards;
    stats.Rewards = rewards;
    flow.ResultsPage = results;
}

} // namespace tussel
