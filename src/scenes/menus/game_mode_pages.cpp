/*
 * Builds the page that lists the game modes and the page that describes one of them, and registers
 * both with the menu manager. The list page gets an empty row and a function that makes a card,
 * not finished cards. The description page gets its header, clip, texts and faces as blank parts
 * to fill in for a mode. Going back leads from the description to the list, and from the list to
 * the lobby's MainPage.
 */
#include "engine/ui/video_player.h"
#include "menus/characters/character_selection_page.h"
#include "menus/game_modes/game_mode_button.h"
#include "menus/game_modes/game_mode_info_page.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/lobby/main_page.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/face_versus_manager.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

constexpr float CARD_WIDTH = 480;
constexpr float CARD_HEIGHT = 624;

/// One mode's card: its picture over its name, the keys, and either the countdown or a hint to tap; a locked card
/// shows the trophies it waits for.
GameModeButton& BuildGameModeCard(SceneObject& root) {
    // The root takes the fixed size and the panel fills it. From here on "card" means that panel,
    // while the GameModeButton and the bounce sit on the root, so the bounce acts on the card as a
    // whole.
    Ui card = Ui(root).Size(CARD_WIDTH, CARD_HEIGHT).Panel(RAISED).Fill();
    GameModeButton& button = root.Add<GameModeButton>();
    button.Button = card.Tappable();
    // The listener keeps a plain reference, which holds because the tappable panel is part of the
    // same root that owns the GameModeButton.
    button.Button->Clicked.Listen([&button] { button.OnClick(); });
    button.Bounce = BounceOnCue(Ui(root));

    // The 184 at the bottom is room for the text: the name spans 104 to 160, with the row of keys
    // and time below it.
    Ui picture = card.Well().Fill({GRID, 184, GRID, GRID});
    button.GameModeImage = picture.Image("").Fill(8);
    button.GameModeImage->KeepAspect = true;
    button.Icon = card.Icon("", 88).At(TopLeft, GRID + 8, GRID + 8);
    button.Name = card.Label("", TEXT_LABEL).Size(CARD_WIDTH - 2 * GRID, 56).At(Bottom, 0, 104);

    Ui info = card.Row(GRID).At(Bottom, 0, 2 * GRID + LIP / 2);
    Ui keys = info.Row(8);
    keys.Icon("key", 48);
    button.KeyCount = keys.Label("0", TEXT_SMALL);
    Ui timer = info.Row(8);
    button.TimerIcon = timer.Icon("clock", 44);
    button.Timer = timer.Label("", TEXT_SMALL);
    button.TapToPlay = info.Label("TAP TO PLAY", TEXT_SMALL).Tint(GOLD);

    // A locked card dims its picture and puts the trophies it waits for in place of the keys and the hint.
    Ui shade = picture.Image("rounded", INK.WithAlpha(0.6f)).Named("Lock");
    shade.Icon("lock", 144);
    Ui foot = card.Panel(WELL).Named("Needs").Dock(Bottom, 84, GRID);
    Ui needs = foot.Row(8).Move(0, LIP / 2);
    needs.Icon("trophy", 52);
    // No gap in this row, so the two counts read as one text in two colours.
    Ui counts = needs.Row(0);
    button.CurrentTrophyCount = counts.Label("0", TEXT_LABEL);
    button.TargetTrophyCount = counts.Label("", TEXT_LABEL).Tint(TEXT_MUTED);
    // The lock's two parts have different parents, the picture and the card, so the button needs
    // both of them to change the locked look.
    button.LockedImages = {shade, foot};
    return button;
}

} // namespace

// Works only on a node made with Row(), since the manager takes the RowLayout of that same object
// as its parent. It makes no faces itself; it hands over the sprite for them and a function for
// the "VS" text.
FaceVersusManager& BuildFaceRow(const UiNode& row) {
    FaceVersusManager& versus = row.Object().Add<FaceVersusManager>();
    versus.Parent = row.Object().Get<RowLayout>();
    versus.FaceImage = Sprite("person");
    versus.VsTextView = [](SceneObject& root) { Ui(root).Label("VS", TEXT_SMALL).Tint(GOLD); };
    return versus;
}

void BuildGameModeSelectionPage(MenuContext& menu) {
    Ui<GameModeSelectionPage> page = menu.Page<GameModeSelectionPage>();
    menu.Manager.GameModeSelection = *page;
    // Page() makes the object on first use, so this reference holds even if the other page's
    // builder has not run yet. Its parts are filled in only when that builder runs, so don't read
    // them here.
    page->InfoPage = menu.Page<GameModeInfoPage>();
    page->CharacterSelection = menu.Page<CharacterSelectionPage>();
    // Looked up once while the scene is built, so the current collection has to be ready by then.
    page->TrainingModeData = GameModeCollection::Current().GetGameMode("TrainingRoom");
    page.Backdrop();
    Ui area = page.SafeArea();
    area.Header("GAME MODES").Back.OnClick(menu.GoTo<MainPage>());

    Ui list = area.Row(GRID * 2).At(Center, 0, 24);
    page->GameModeList = list;
    // The function itself is stored, not a card, and the list stays empty here.
    page->CardTemplate = BuildGameModeCard;

    Ui others = area.Row(GRID).At(Bottom, 0, GRID);
    others.Button("TRAINING", BLUE, "target").Size(400, 120).OnClick(*page, &GameModeSelectionPage::StartTrainingRoom);
    others.Button("TUTORIAL", PURPLE, "question").Size(400, 120).OnClick(*page, &GameModeSelectionPage::StartTutorial);
}

void BuildGameModeInfoPage(MenuContext& menu) {
    Ui<GameModeInfoPage> page = menu.Page<GameModeInfoPage>();
    menu.Manager.GameModeInfo = *page;
    page.Backdrop();
    Ui area = page.SafeArea();
    PageHeader header = area.Header("");
    header.Back.OnClick(menu.GoTo<GameModeSelectionPage>());
    // The header is made with an empty title because the title is where the mode's name goes.
    page->ModeNameText = header.Title;

    Ui body = area.Group("Body").Fill({GRID * 2, GRID * 2, GRID * 2, HEADER_HEIGHT + GRID});
    Ui video = body.Box(960, 540).At(Left, 0, 48);
    page->TutorialVideo = video.Video();

    // The insets follow from the neighbours: 1008 is the video's 960 plus a gap of 48, and 168 is
    // the buttons' 136 plus 32. Change them together.
    Ui side = body.Panel().Span({0, 0}, {1, 1}, {1008, 168, 0, 0});
    page->ModeIcon = side.Icon("", 120).At(TopLeft, GRID, GRID);
    page->ModeDescriptionText = side.Paragraph("").Fill({GRID, 144, GRID, 192}).Align(Top);
    page->FaceVersus = BuildFaceRow(side.Row(GRID / 2).Size(480, 72).At(Top, 60, 48));
    Ui keys = side.Well().Dock(Bottom, 96, GRID).Move(0, LIP).Row(2 * GRID);
    Ui count = keys.Row(8);
    count.Icon("key", 56);
    page->KeyCountText = count.Label("0", TEXT_LABEL);
    Ui timer = keys.Row(8);
    page->TimerIcon = timer.Icon("clock", 48);
    page->Timer = timer.Label("", TEXT_LABEL);

    Ui buttons = body.Row(GRID).At(BottomRight);
    buttons.Button("PRACTICE", BLUE, "robot").Size(400, 136).OnClick(*page, &GameModeInfoPage::StartPracticeMatch);
    buttons.Button("PLAY", GOLD, "play").Size(400, 136).OnClick(*page, &GameModeInfoPage::StartOnlineMatch);
}

} // namespace tussel
