/*
 * Builds the page for a single character: a header with exits and currencies, a stage with the
 * rotatable preview, and a side column for level, stats, item cards and upgrading. The builders
 * only create parts and store them in CharacterMenuPage, whose methods the buttons call; which
 * parts show, and with what values, is left to the page and its components. Several parts share
 * one place and rely on being shown in turn, so a change to the position of one usually has to be
 * made to its partners too.
 */
#include "menus/characters/character_collection_page.h"
#include "menus/characters/character_info_popup.h"
#include "menus/characters/character_menu_page.h"
#include "menus/characters/character_stats.h"
#include "menus/characters/item_rotator.h"
#include "menus/characters/item_upgrade_card.h"
#include "menus/navigation/tab_manager.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/layouts.h"
#include "menus/widgets/progress_bar.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/preview.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

constexpr float PREVIEW_SIZE = 38 * GRID;
constexpr float SIDE_WIDTH = 38 * GRID;
// How far the character stands from the middle of the preview picture. The picture and the stand
// both use it, so that the two shifts cancel out on screen.
constexpr float WEAPON_ROOM = 6 * GRID;
constexpr float CARD_WIDTH = 11 * GRID;
constexpr float CARD_HEIGHT = 12 * GRID;

/// The card's root is placed by its row; what the card moves when it is selected is the body within it.
ItemUpgradeCard& BuildItemCard(SceneObject& root) {
    // The slot keeps the fixed size that the row lays out, while ItemUpgradeCard sits on the body.
    // Moving the body therefore doesn't disturb the neighbouring cards.
    Ui slot = Ui(root).Size(CARD_WIDTH, CARD_HEIGHT);
    Ui body = slot.Group("Body");
    ItemUpgradeCard& card = body.Object().Add<ItemUpgradeCard>();
    card.SelectedBackground = GOLD;
    card.DefaultBackground = RAISED;
    card.NotFoundBackground = WELL;
    card.DefaultPositionY = 0;

    Ui expanded = body.Group("Expanded").Hidden();
    // The button hangs below the card: its lower edge is TOUCH + 6 under the card's, and as it is
    // TOUCH high, a gap of 6 remains between them.
    Ui view = expanded.Button("INFO", BLUE, "info").Size(CARD_WIDTH, TOUCH).At(Bottom, 0, -TOUCH - 6);
    view.OnClick(card, &ItemUpgradeCard::OnInfoButtonClick);
    card.ItemViewButtonText = view.Caption();
    card.ItemViewButtonImage = view.Glyph();
    card.ItemViewReadyToUpgradeIcon = Sprite("upgrade");
    card.ItemViewNotReadyToUpgradeIcon = Sprite("info");
    card.ExpandedImage = expanded;

    Ui unlocked = body.Group("Unlocked");
    Ui background = unlocked.Panel(RAISED).Fill();
    card.ItemBackground = background;
    unlocked.Image("glow", Color::WHITE.WithAlpha(0.4f)).Fill({6, 4 * GRID, 6, 6});
    card.UnlockedItemImage = unlocked.Icon({}, 0).Fill({GRID, 4 * GRID + 8, GRID, GRID});
    card.UnlockedItemName = unlocked.Label("", TEXT_SMALL).Width(CARD_WIDTH - GRID).At(Bottom, 0, 2 * GRID + 16);
    Ui level = unlocked.Tag("LVL", PURPLE).At(TopLeft, GRID / 2, GRID / 2);
    // This is the tag's own caption, so text written to LevelText replaces the word LVL instead of
    // standing beside it.
    card.LevelText = level.Caption();
    card.Progress = unlocked.Bar(PURPLE).Width(CARD_WIDTH - GRID).At(Bottom, 0, LIP + 2);
    card.UnlockedButton = unlocked.Tappable().OnClick(card, &ItemUpgradeCard::OnCardClick);
    card.UnlockedImage = unlocked;
    card.NotificationCircle = body.Badge("NEW").Hidden();

    // Unlocked, Locked and HardLocked fill the same body, and only Unlocked starts visible. Just
    // the unlocked group has a tap area for selecting the card.
    Ui locked = body.Group("Locked").Hidden();
    locked.Panel(WELL).Fill();
    Ui picture = locked.Icon({}, 0).Fill({GRID, 4 * GRID + 8, GRID, GRID});
    picture->Grayscale = true;
    picture->Tint = Darker(SLATE, 0.3f);
    card.LockedItemImage = picture;
    card.LockedItemName = locked.Label("", TEXT_SMALL).Width(CARD_WIDTH - GRID).At(Bottom, 0, 2 * GRID + 8);
    // The tag and the league group below are two reasons for being locked. Both are children of
    // Locked, so each needs its own flag and its parent's to be visible.
    card.NotFoundSpecificObjects = {locked.Tag("IN BOXES", BLUE).At(Top, 0, GRID / 2).Hidden()};
    Ui league = locked.Group("UnlockAt").Hidden();
    league.Icon("lock", 56).At(Center, 0, GRID);
    card.UnlockAtLeagueText = league.Text("", TEXT_SMALL).Width(CARD_WIDTH - GRID).At(Bottom, 0, GRID / 2);
    card.UnlockAtLeagueSpecificObjects = {league};
    card.LockedImage = locked;

    Ui hardLocked = body.Group("HardLocked").Hidden();
    hardLocked.Well().Fill();
    hardLocked.Icon("lock", 72).Tint(SLATE);
    card.HardLockedImage = hardLocked;
    return card;
}

// Makes one stat box and returns it as its CharacterStats, ready to be stored in the page. The box
// is 18.5 GRID wide, so two of them and a gap of one GRID fill the side column: 2 * 18.5 + 1 = 38.
Ui<CharacterStats> BuildStats(Ui<> parent, Art icon, const char* caption) {
    Ui stats = parent.Panel(RAISED).Named(caption).Size(18 * GRID + GRID / 2, 4 * GRID).With<CharacterStats>();
    stats->StatsBackgroundImage = stats.Object().Find<Image>();
    stats.Icon(std::move(icon), 64).At(Left, GRID / 2);
    stats.Label(caption, TEXT_SMALL).Tint(TEXT_MUTED).At(Left, 4 * GRID, 0);
    stats->BaseValue = stats.Label("0").At(Right, 6 * GRID, 2);
    // Both arrows occupy the same spot and start hidden, since a stat can't rise and fall at once.
    stats->UpArrow = stats.Icon("arrow_up", 36).At(Right, 3 * GRID + 12, 0).Hidden();
    stats->DownArrow = stats.Icon("arrow_down", 36).At(Right, 3 * GRID + 12, 0).Hidden();
    stats->AdditionValue = stats.Label("", TEXT_SMALL).At(Right, GRID / 2, 2);
    // Each look keeps the panel's frame: an empty one would leave a bare rectangle.
    const Sprite frame = stats->StatsBackgroundImage->Source;
    // The three looks differ only in colour. They need the frame read above, so the background
    // image must be found before this point.
    stats->Neutral = {frame, TEXT};
    stats->Increase = {frame, GREEN};
    stats->Decrease = {frame, RED};
    stats->Bouncy = BounceOnCue(stats);
    return stats;
}

// A press goes to the page's method and not to the tab itself, so the page decides what a change
// of tab involves. It reaches the tabs through page.Tabs.
Ui<TabButton> BuildItemTab(Ui<> row, const char* caption, CharacterMenuPage& page, void (CharacterMenuPage::*press)()) {
    Ui tab = row.Box(9 * GRID, TOUCH).Named(caption).With<TabButton>();
    tab->Background = tab.Image("rounded", INDIGO).Fill();
    tab->TabText = tab.Label(caption, TEXT_BODY);
    tab.Tappable().OnClick(page, press);
    return tab;
}

// Stacks the side column: level and stats at the top, the tabbed cards in the middle, the upgrade
// button at the bottom.
void BuildItemSide(Ui<> side, CharacterMenuPage& page, MenuContext& menu) {
    Ui values = side.Column(GRID).At(Top, 0, 0);
    Ui level = values.Row(GRID);
    page.TargetLevel = level.Tag("LVL 1", PURPLE).Caption();
    Ui bar = level.Bar(PURPLE).Size(24 * GRID, 2 * GRID);
    page.Progress = bar;
    Ui stats = values.Row(GRID);
    page.AttackStats = BuildStats(stats, "sword", "ATTACK");
    page.DefenseStats = BuildStats(stats, "heart", "HEALTH");

    // The insets keep 7 GRID free below for the upgrade button and 7.5 GRID above for the level
    // and stat rows. BuildItemView repeats these numbers, so change both together.
    Ui area = side.Group("Cards").Fill({0, 7 * GRID, 0, 7 * GRID + GRID / 2});
    page.CharacterItemAreaView = area;
    Ui<TabManager> tabs = area.Group("Tabs").Dock(Top, TOUCH).With<TabManager>();
    tabs->ActiveTabColor = GOLD;
    tabs->DeactiveTabColor = INDIGO;
    tabs->ActiveTabTextColor = Color::WHITE;
    tabs->DeactiveTabTextColor = TEXT_MUTED;
    Ui tabRow = tabs.Row(GRID).At(Left);
    Ui weapons = BuildItemTab(tabRow, "WEAPONS", page, &CharacterMenuPage::WeaponTabPressed);
    Ui hats = BuildItemTab(tabRow, "HATS", page, &CharacterMenuPage::HatTabPressed);
    // The order must match WeaponTabIndex and HatTabIndex below: weapons is entry 0 and hats is
    // entry 1.
    tabs->TabButtons = {weapons, hats};
    page.WeaponTabNotification = weapons.Badge().Hidden();
    page.HatTabNotification = hats.Badge().Hidden();
    page.Tabs = tabs;
    page.WeaponTabIndex = 0;
    page.HatTabIndex = 1;
    Ui well = area.Well().Fill({0, 0, 0, TOUCH + GRID / 2});
    // Goes through pointers to the page's two fields, so that one body builds both rows and stores
    // each in its own field. The rows lie on top of each other, one for each tab.
    for (auto* parent : {&page.WeaponCardsLayoutParent, &page.HatCardsLayoutParent}) {
        Ui<LayoutHorizontalFlow> row = well.Group(parent == &page.WeaponCardsLayoutParent ? "Weapons" : "Hats")
                                           .Size(0, CARD_HEIGHT)
                                           .At(Top, 0, 3 * GRID)
                                           .With<LayoutHorizontalFlow>();
        row->Spacing = 2 * GRID;
        row->ChildAnchor = Center;
        // The row is created with no width and takes it from its cards, so it stays centred for
        // any number of them.
        row->StretchToFitChildren = true;
        page.LayoutGroups.push_back(row);
        *parent = row;
    }
    page.ItemUpgradeCardView = BuildItemCard;

    Ui upgrade = side.Button("UPGRADE", GOLD, "coin").Size(22 * GRID, 5 * GRID + LIP).At(Bottom, 0, 0);
    upgrade.OnClick(page, &CharacterMenuPage::OnUpgradeButtonClicked);
    page.UpgradeButton = upgrade;
    page.UpgradeButtonImage = upgrade.Object().Find<Image>();
    // The button is created gold, but the page holds both colours and can recolour it through
    // UpgradeButtonImage.
    page.UpgradeButtonDefaultColor = BLUE;
    page.UpgradeButtonUpgradeColor = GOLD;
    page.UpgradeTextDefaultColor = TEXT;
    page.UpgradeTextUpgradeColor = TEXT;
    page.CostTextMissingCoinsColor = RED;
    page.CostTextDefaultColor = TEXT;
    page.UpgradeText = upgrade.Caption();
    // The negative offset lifts the price one GRID above the button's top edge, clear of the
    // caption.
    Ui cost = upgrade.Tag("0", INK).At(Top, 0, -GRID);
    page.UpgradeCostText = cost.Caption();
    // Lies over the button while an upgrade is pending: a dark veil inset by 6 so that the
    // button's rim stays visible, with a spinner on top.
    Ui waiting = upgrade.Group("Waiting").Hidden();
    waiting.Image("rounded", INK.WithAlpha(0.55f)).Fill(6);
    waiting.Spinner(72);
    page.UpgradeWaitingObject = waiting;
    page.UpgradeButtonBouncyAnimation = BounceOnCue(upgrade);
    // As wide as the upgrade button and in its place, for an item or character that has nothing
    // left to buy.
    page.MaxLevelTextObject = side.Banner("MAX LEVEL", PURPLE).Width(22 * GRID).At(Bottom, 0, GRID).Hidden();
    (void)menu;
}

// Fills the same area as the cards and starts hidden, so it can take their place while the level,
// stats and upgrade button around it stay where they are.
void BuildItemView(Ui<> side, CharacterMenuPage& page) {
    Ui view = side.Group("ItemView").Fill({0, 7 * GRID, 0, 7 * GRID + GRID / 2}).Hidden();
    Ui panel = view.Panel().Fill();
    page.ItemDescriptionTitle = panel.Heading("", TEXT_LABEL + 8).Width(SIDE_WIDTH - 4 * GRID).At(Top, 0, 2 * GRID);
    page.ItemDescriptionText =
        panel.Paragraph("", TEXT_BODY).Tint(TEXT_MUTED).Fill({2 * GRID, 8 * GRID, 2 * GRID, 6 * GRID});
    panel.Button("TRY IT", GREEN, "play").At(Bottom, 0, 2 * GRID).OnClick(page, &CharacterMenuPage::StartItemTutorial);
    page.ItemView = view;
}

void BuildInfoPopup(MenuContext& menu, CharacterMenuPage& page) {
    // The popup comes from the menu and not from the page's own tree, so the page needs the
    // reference stored below to open it.
    CharacterInfoPopup& popup = *menu.Popup<CharacterInfoPopup>();
    PopupFrame frame = DressPopup(popup, "STORY", 1200, 672);
    frame.Close.OnClick(popup, &PopupView::Close);
    // The picture spans 1 to 15 GRID from the left and the text starts at 17, which leaves 2 GRID
    // between them.
    popup.Picture = frame.Body.Icon({}, 14 * GRID).At(Left, GRID);
    popup.Description = frame.Body.Paragraph("").Fill({17 * GRID, 0, GRID, 0});
    page.InfoPopup = popup;
}

} // namespace

void BuildCharacterMenuPage(MenuContext& menu) {
    Ui<CharacterMenuPage> page = menu.Page<CharacterMenuPage>();
    menu.Manager.CharacterMenu = page;
    page.Backdrop();
    Ui area = page.SafeArea();

    Ui header = area.Group("Header").Dock(Top, HEADER_HEIGHT);
    // The lobby, collection and item-view exits share one spot in the header, so no more than one
    // should be visible at a time. Only the item view's exit starts hidden.
    page->ExitToMainMenuButton =
        header.IconButton("home").Named("ToLobby").At(Left, GRID).AsBack().OnClick(menu.GoToFirstMenu());
    page->ExitToCharacterCollectionButton =
        header.IconButton("arrow_left").Named("ToCollection").At(Left, GRID).AsBack();
    Ui<BasicButton>(page->ExitToCharacterCollectionButton->Get<BasicButton>())
        .OnClick(menu.GoTo<CharacterCollectionPage>());
    page->ItemViewExitButton = header.IconButton("arrow_left").Named("CloseItem").At(Left, GRID).AsBack().Hidden();
    Ui<BasicButton>(page->ItemViewExitButton->Get<BasicButton>()).OnClick(*page, &CharacterMenuPage::CloseItemView);
    Ui title = header.Row(GRID).At(Left, 6 * GRID, 4);
    Ui icon = title.Icon({}, TOUCH).Named("CharacterIcon").Hidden();
    page->CharacterIconObject = icon;
    page->CharacterIcon = icon;
    page->TargetName = title.Heading("");
    Ui counters = header.Row(2 * GRID).At(Right, 2 * GRID, 2);
    page->SoftCurrencyText = counters.Counter("coin").Caption();
    page->HardCurrencyText = counters.Counter("gem").Caption();

    // Leaves 40 GRID free on the right: the side column's 38 and its margin of 2.
    Ui stage = area.Group("Stage").Fill({0, 0, SIDE_WIDTH + 2 * GRID, HEADER_HEIGHT});
    page->BlobShadow = stage.Image("shadow", INK.WithAlpha(0.5f)).Size(16 * GRID, 4 * GRID).At(Center, 0, -14 * GRID);
    PreviewFrame preview = Preview(stage, PREVIEW_SIZE);
    // The character stands right of the picture's middle, as in the lobby, so that a long weapon held out to the
    // left stays inside the picture; the picture moves left by as much to keep the character where it was.
    preview.Picture.At(Center, 2 * GRID - WEAPON_ROOM, -GRID);
    // With the numbers: the picture sits at 2 - 6 = -4 GRID and the stand at +6 within it, so the
    // character ends up 2 GRID right of the stage's middle.
    preview.Stand.Move(WEAPON_ROOM, 0);
    // The picture is the rotator's drag area, so it has to receive touches.
    preview.Picture->BlocksTouches = true;
    page->Renderer = preview.Renderer;
    page->TargetRenderParent = preview.Stand;
    Ui<ItemRotator> rotator = stage.With<ItemRotator>();
    rotator->DragArea = preview.Picture.Area();
    page->Rotator = rotator;
    Ui trophies = stage.Counter("trophy").At(BottomLeft, 2 * GRID, 2 * GRID);
    page->Trophies = trophies;
    page->TrophyCount = trophies.Caption();
    page->InfoButton = stage.IconButton("info", BLUE)
                           .At(BottomRight, 2 * GRID, 2 * GRID)
                           .OnClick(*page, &CharacterMenuPage::OpenCharacterInfoPopup);
    page->WeaponChangedEffect = "menu_item_change";
    page->ConfettiEffect = "menu_confetti";

    // Both anchors lie on the right edge, so the column runs from 40 to 2 GRID left of it and
    // keeps its width of 38 on any screen.
    Ui side = area.Group("Side").Span({1, 0}, {1, 1}, {-SIDE_WIDTH - 2 * GRID, 2 * GRID, 2 * GRID, HEADER_HEIGHT});
    BuildItemSide(side, *page, menu);
    BuildItemView(side, *page);
    BuildInfoPopup(menu, *page);
}

} // namespace tussel
