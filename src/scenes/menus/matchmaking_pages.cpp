/*
 * Builds the queue page shown during the search for players, and a separate view for the loading
 * match with its gear selection. MatchmakingPage refers to the MatchLoadingPage, which in turn
 * refers to the ItemSelection. Cards, portraits and the "VS" texts are handed over as functions
 * that build one on a given root. The loading view has a canvas of its own outside the menu's, and
 * starts switched off.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/video_player.h"
#include "match/loading/item_selection.h"
#include "match/matchmaking/matchmaking_page.h"
#include "match/runner/map_components.h"
#include "menus/characters/character_circle.h"
#include "menus/widgets/blur.h"
#include "menus/widgets/face_versus_manager.h"
#include "menus/widgets/waiting_captions.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

/// Over the map's own canvases, which load behind it.
constexpr float LOADING_VIEW_DEPTH = 40;
constexpr float CARD_WIDTH = 300;
constexpr float CARD_HEIGHT = 400;
constexpr float PORTRAIT = 168;
constexpr float ITEM_CARD_WIDTH = 208;
constexpr float ITEM_CARD_HEIGHT = 264;

// The component sits on the root and keeps references to the parts that differ from player to
// player. The texts in them here are only starting values.
MatchLoadingCharacterCard& BuildVersusCard(SceneObject& root) {
    Ui card = Ui(root).Size(CARD_WIDTH, CARD_HEIGHT);
    auto& component = root.Add<MatchLoadingCharacterCard>();
    component.BackgroundImage = card.Panel().Fill();
    component.CharacterImage = card.Icon({}, 216).At(Top, 0, 2 * GRID);
    component.Name = card.Label("", TEXT_LABEL).Width(CARD_WIDTH - 2 * GRID).At(Bottom, 0, 4 * GRID);
    Ui level = card.Tag("1", GOLD).At(TopLeft, GRID, GRID);
    component.Level = level.Caption();
    // The negative offset hangs the tag one grid step below the card's bottom edge.
    component.LocalCharacterIndicator = card.Tag("YOU", GREEN).At(Bottom, 0, -GRID);
    return component;
}

RectTransform& BuildVsText(SceneObject& root) {
    // As tall as a versus card, so the text lines up with the cards when it stands between them in
    // a row.
    Ui vs = Ui(root).Size(160, CARD_HEIGHT);
    vs.Heading("VS", 96).Tint(GOLD);
    return vs.Area();
}

// Builds the looks of every state at once, stacked on one box: selected, unlocked, locked and hard
// locked. The card keeps a reference to each, so a change of state needs no new objects.
ItemCard& BuildItemCard(SceneObject& root) {
    Ui box = Ui(root).Size(ITEM_CARD_WIDTH, ITEM_CARD_HEIGHT);
    auto& card = root.Add<ItemCard>();
    // The negative inset makes this panel half a grid step larger than the card on each side. The
    // background is made after it and covers its middle, which leaves a gold frame.
    card.SelectedImage = box.Panel(GOLD).Fill(-GRID / 2).Hidden();
    card.Background = box.Panel(RAISED).Fill();
    card.ItemImage = box.Icon({}, 136).At(Top, 0, GRID);
    card.ItemName = box.Label("", TEXT_SMALL).Width(ITEM_CARD_WIDTH - GRID).At(Bottom, 0, 2 * GRID);
    Ui unlocked = box.Group("Unlocked");
    card.UnlockedImage = unlocked;
    card.Level = unlocked.Tag("1", GOLD).At(TopLeft, GRID / 2, GRID / 2).Caption();
    Ui locked = box.Group("Locked");
    card.LockedImage = locked;
    locked.Panel(SHADE).Fill();
    locked.Icon("lock", 96).Move(0, GRID);
    card.UnlockDescription = locked.Label("", TEXT_SMALL).Tint(TEXT_MUTED).At(Bottom, 0, GRID / 2);
    // A full panel with a question mark that covers the item's picture and name, so it starts
    // hidden.
    Ui hardLocked = box.Group("HardLocked").Hidden();
    card.HardLockedImage = hardLocked;
    hardLocked.Panel(WELL).Fill();
    hardLocked.Icon("question", 120).Tint(TEXT_MUTED);
    Ui<BasicButton> button = box.Tappable();
    button.OnClick(card, &ItemCard::OnCardClick);
    card.Button = button;
    return card;
}

CharacterCircle& BuildPortrait(SceneObject& root) {
    // The two extra grid steps of height are room below the disc for the READY tag.
    Ui portrait = Ui(root).Size(PORTRAIT, PORTRAIT + 2 * GRID);
    auto& circle = root.Add<CharacterCircle>();
    circle.Circle = portrait.Image("disc").Size(PORTRAIT).At(Top);
    // Two steps smaller than the disc and one step down from the top, so it is centred in the
    // disc.
    circle.CharacterIcon = portrait.Icon({}, PORTRAIT - 2 * GRID).At(Top, 0, GRID);
    circle.ReadyText = portrait.Tag("READY", GREEN).At(Bottom);
    circle.LocalReadyColor = GOLD;
    return circle;
}

// Adds the gear selection to the loading view, hidden at first. The ItemSelection sits on the
// hidden group itself, while its ViewParent is the object that owns the loading page, which is
// outside that group.
void BuildItemSelection(Ui<> view, MatchLoadingPage& loading) {
    Ui screen = view.Group("ItemSelection").Hidden();
    auto& selection = screen.Object().Add<ItemSelection>();
    loading.ItemSelectionView = selection;
    selection.ViewParent = loading.Owner();
    selection.ItemCardView = BuildItemCard;
    // Made before the shade, so that the shade lies over it and darkens it.
    selection.BlurImage = screen.Still();
    screen.Image({}, SHADE);

    Ui safe = screen.SafeArea();
    safe.Heading("CHOOSE YOUR GEAR").At(Top, 0, 2 * GRID);
    Ui clock = safe.Counter("clock", "10").At(TopRight, 2 * GRID, 2 * GRID);
    selection.Timer = clock.Caption();

    Ui<RowLayout> versus = safe.Row(GRID).At(Top, 0, 6 * GRID);
    auto& portraits = screen.Object().Add<ItemSelectionCharacterVersusManager>();
    portraits.LayoutGroupParent = versus;
    portraits.CharacterCircleView = BuildPortrait;
    // The return type is written out because a deduced one would drop the reference, and the
    // caller needs the text's own area.
    portraits.VsTextView = [](SceneObject& root) -> RectTransform& {
        Ui vs = Ui(root).Size(96, PORTRAIT);
        vs.Heading("VS", TEXT_HEADING).Tint(GOLD);
        return vs.Area();
    };
    portraits.LocalCircle = GREEN;
    portraits.FriendlyCircle = BLUE;
    portraits.EnemyCircle = RED;
    selection.CharacterVersusManager = portraits;

    Ui gear = safe.Column(GRID).At(Center, 0, -5 * GRID / 2);
    // Pairs each caption with the address of the field that receives its row. The first pass fills
    // WeaponContentParent and the second HatContentParent, so another kind of gear takes just one
    // more pair.
    for (const auto& [title, parent] :
         {std::pair{"WEAPON", &selection.WeaponContentParent}, std::pair{"HAT", &selection.HatContentParent}}) {
        Ui line = gear.Row(2 * GRID);
        // One fixed width for both captions, so that the two rows of cards start at the same
        // place.
        line.Label(title, TEXT_LABEL).Width(11 * GRID);
        *parent = line.Row(GRID).Object();
    }

    Ui ready = safe.Button("READY", GOLD, "tick").At(Bottom, 0, 3 * GRID);
    ready.OnClick(selection, &ItemSelection::PlayerReady, true);
    selection.NonPressedReadyButton = ready;
    // Lies exactly where the READY button is, so only one of the two should be visible at a time.
    // It cannot be pressed; it just shows that the choice is made.
    Ui waiting = safe.Button("WAITING...", SLATE).At(Bottom, 0, 3 * GRID).Hidden();
    waiting->Interactable = false;
    selection.PressedReadyButton = waiting;
}

void BuildMatchLoadingView(MenuContext& menu) {
    SceneObject& root = menu.Scene.AddChild("MatchLoadingView");
    root.Add<MatchLoadingRoot>();
    auto& loading = root.Add<MatchLoadingPage>();
    Ui canvas = MakeCanvas(root, "View", LOADING_VIEW_DEPTH);
    loading.ViewCamera = canvas->ViewCamera;
    loading.ViewParent = canvas.Object();
    // Switches off the canvas only. The root with the MatchLoadingPage stays active, and
    // ViewParent is the object to switch on when the view is needed.
    canvas.Object().SetActive(false);

    Ui page = canvas.Group("Loading");
    loading.PageObject = page;
    page.Backdrop();
    page.Rays(60 * GRID, PURPLE.WithAlpha(0.5f));
    Ui top = page.SafeArea();
    Ui header = top.Row(GRID).At(Top, 0, 3 * GRID);
    loading.GameModeIcon = header.Icon({}, 120);
    loading.ModeNameText = header.Heading("", TEXT_HEADING);
    loading.FaceVersus = BuildFaceRow(top.Row(GRID / 2).Size(480, 72).At(Top, 0, 9 * GRID));
    loading.CharacterCardParent = page.Row(48).At(Center, 0, -GRID);
    loading.CharacterCardView = BuildVersusCard;
    loading.VsTextView = BuildVsText;
    loading.FriendlyColor = BLUE;
    loading.EnemyColor = RED;
    page.Label("GET READY!", TEXT_LABEL).Tint(TEXT_MUTED).At(Bottom, 0, 4 * GRID);

    // Takes the canvas and not the loading group, so the selection is a sibling made after that
    // group, and can be shown or hidden apart from it.
    BuildItemSelection(canvas, loading);
    menu.Page<MatchmakingPage>()->MatchLoading = loading;
}

} // namespace

// Builds the queue page first and the loading view last. The view finds this same page through the
// menu and sets its MatchLoading.
void BuildMatchmakingPage(MenuContext& menu) {
    Ui page = menu.Page<MatchmakingPage>();
    MatchmakingPage& matchmaking = *page;
    menu.Manager.Matchmaking = matchmaking;
    page.Backdrop();
    Ui safe = page.SafeArea();

    Ui mode = safe.Row(GRID).At(Top, 0, 3 * GRID);
    matchmaking.GameModeIcon = mode.Icon({}, 120);
    matchmaking.GameModeName = mode.Heading("", TEXT_HEADING);

    // The mode's clip plays beside its rules while the player waits.
    Ui middle = safe.Row(2 * GRID).At(Center, 0, 4 * GRID);
    matchmaking.TutorialVideo = middle.Box(768, 432).Video();
    Ui panel = middle.Panel().Size(768, 432);
    // Smaller than the panel by 96 both ways, which leaves a margin of 48 on each side of the
    // rules.
    matchmaking.Rules = panel.Box(672, 336).Paragraph("", TEXT_LABEL);

    Ui status = safe.Row(2 * GRID).At(Bottom, 0, 12 * GRID);
    status.Spinner(72);
    Ui searching = status.Label("SEARCHING FOR PLAYERS", TEXT_LABEL);
    // The dots hang off the caption's end, so the row keeps its width while they roll; an empty box keeps them room.
    searching.Label("", TEXT_LABEL).At(Right).Pivot(Left).With<RollingDots>();
    status.Box(0, 0);
    matchmaking.EstimatedTime = status.Counter("clock", "15s").Caption();
    matchmaking.PlayerCountText =
        safe.Label("0 In Queue", TEXT_BODY).Tint(TEXT_MUTED).At(BottomLeft, 2 * GRID, 4 * GRID);
    // Starts hidden, unlike the estimated time, so it takes an explicit step to show it.
    matchmaking.NextGameModeTimer = safe.Label("", TEXT_BODY).Tint(GOLD).At(TopRight, 2 * GRID, 4 * GRID).Hidden();

    Ui cancel = safe.Button("CANCEL", RED, "cross").At(Bottom, 0, 4 * GRID).AsBack();
    cancel.OnClick(matchmaking, &MatchmakingPage::CancelMatchSearch);
    Ui force = safe.Button("START NOW", BLUE, "play").At(BottomRight, 2 * GRID, 4 * GRID);
    force.OnClick(matchmaking, &MatchmakingPage::ForceStart);
    matchmaking.ForceStartButton = force;

    BuildMatchLoadingView(menu);
}

} // namespace tussel
