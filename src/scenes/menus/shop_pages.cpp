/*
 * Builds the shop, the page that opens a box and shows what was in it, the preview popup and the
 * key bar for the lobby. The free boxes in the shop and the key bar are both given the opening
 * page, so all of them lead to the same one. That page is a stack of views over one tap area that
 * covers the whole page, so the order in which its nodes are created decides what lies on top.
 * Cards and pictures on it let touches through, or the tap that moves to the next view would be
 * lost.
 */
#include "engine/render/camera.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/rewards/gacha_box_progress_bar.h"
#include "menus/shop/shop_page.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/flash.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/rotations.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/preview.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

ChestItemCard& BuildChestItemCard(SceneObject& root) {
    Ui card = Ui(root).Size(8 * GRID, 10 * GRID).Card({}, {}, RAISED).Fill();
    // Cards lie over the page's tap area and must not catch the tap that is meant for it.
    card->BlocksTouches = false;
    auto& component = root.Add<ChestItemCard>();
    // There are two pictures, the card's own glyph and a separate icon in the middle, so that
    // characters and items can each have their own place and size.
    component.CharacterIcon = card.Glyph();
    component.ItemIcon = card.Icon({}, 132).At(Center, 0, GRID);
    component.CharacterCircle = card.Icon({}, 64).At(TopLeft, -GRID / 2, -GRID / 2);
    component.DuplicateIcon = card.Icon("star", 48).At(TopRight, -GRID / 2, -GRID / 2);
    component.CountText = card.Label("x0", TEXT_LABEL).At(Bottom, 0, LIP + 4);
    return component;
}

void BuildChestView(ChestOpenPage& page, const Ui<>& view) {
    view.Rays(900).At(Center, 0, GRID);
    Ui shadow = view.Image("glow", GOLD.WithAlpha(0.5f)).Size(640).At(Center, 0, GRID);
    Ui box = view.Icon("box", 520).At(Center, 0, GRID);
    page.GachaImage = box;
    // Returns the animation so that the page can keep it. The box and its shadow get the same
    // pause and so keep in step if they are started together.
    const auto bounce = [](const Ui<>& target) -> BouncyAnimation& {
        BouncyAnimation& bouncy = BounceOnCue(target);
        bouncy.PauseDuration = 0.4f;
        return bouncy;
    };
    page.GachaBoxAnimation = bounce(box);
    page.ShadowAnimation = bounce(shadow);
    // Only a caption: the tap itself is taken by the page's TapControl, wherever it lands.
    view.Heading("TAP TO OPEN").At(Bottom, 0, 4 * GRID);
}

void BuildItemView(ChestOpenPage& page, const Ui<>& view) {
    page.Name = view.Heading("", TEXT_TITLE).Width(1400).At(Top, 0, 5 * GRID);
    // Takes the right half of the view, while the icon is moved 6 grid units to the left of the
    // middle.
    Ui info = view.Group("Info").Span({0.5f, 0}, {1, 1}, {.Left = 6 * GRID, .Right = 4 * GRID});
    page.Count = info.Heading("x 0", 96).Tint(GREEN).At(Center, 0, 2 * GRID);
    page.CharacterCircle = info.Icon({}, 120).At(Center, 0, 8 * GRID);
    Ui bar = info.Bar(GREEN).Size(20 * GRID, 3 * GRID).At(Center, 0, -3 * GRID);
    // Ties the arrow icon to a full bar. It is 72 wide and set 36 outside, so its middle lies on
    // the bar's left end.
    bar->ObjectMarkers.push_back(
        {.EnableWhenComplete = true, .TargetObject = bar.Icon("upgrade", 72).At(Left, -36).Object()});
    // The same caption serves the numbers and the text MAX, which replaces them at the highest
    // level.
    bar->TextMarkers.push_back({.TargetText = bar.Caption(), .CompleteText = "MAX", .EnableOnMaxLevel = true});
    page.ProgressBar = bar;
    page.Icon = view.Icon({}, 420).At(Center, -6 * GRID, 0);

    Ui left = view.Image("tag", INK.WithAlpha(0.6f)).Size(7 * GRID, 3 * GRID).At(BottomRight, 3 * GRID, 3 * GRID);
    left.Icon("box", 64).At(Left, 8);
    page.RemainingItems = left.Label("0", TEXT_LABEL).At(Right, GRID);
}

void BuildTotalView(ChestOpenPage& page, const Ui<>& view) {
    view.Banner("YOU GOT", PURPLE).At(Top, 0, 4 * GRID);
    // Wide enough gaps that the owner and duplicate marks, which stand out over the corners, stay apart.
    Ui grid = view.Grid(6, 2 * GRID).At(Center, 0, 0);
    // The marks stand out half a grid unit from each card, so of the gap of 2 between neighbours
    // one is left free.
    page.Grid = grid;
    page.ChestItemCardView = BuildChestItemCard;
    view.Text("TAP TO CONTINUE", TEXT_LABEL).Tint(TEXT_MUTED).At(Bottom, 0, 4 * GRID);
}

// Makes one free box with its three possible lower parts: the button, the clock and the offline
// note. They share one place and none is hidden here, so the GachaBox has to show the one that
// fits.
Ui<> BuildFreeBox(ShopPage& shop, ChestOpenPage& reveal, const Ui<>& parent, std::string title, Art icon,
                  GachaBox::GachaBoxType type) {
    Ui card = parent.Panel(PANEL).Named(title).Size(19 * GRID, 22 * GRID);
    Ui<GachaBox> box = card.With<GachaBox>();
    box->Shop = shop;
    box->BoxType = type;
    box->ChestOpeningPopup = reveal;
    box->GachaBoxSprite = Sprite("box");
    box->ReadyBG = Sprite("rays");
    box->NotReadyBG = Sprite("glow");
    box->BackgroundImage = card.Image("glow", GOLD.WithAlpha(0.35f)).Fill(LIP);
    // The title is moved only now, after the node above has been named with it; using it further
    // down would find it emptied.
    card.Heading(std::move(title), TEXT_HEADING - 8).At(Top, 0, 2 * GRID);
    card.Icon(std::move(icon), 240).At(Center, 0, GRID);

    // The two buttons read the same, so they are told apart by name: OpenBonusBox for the Video
    // type and OpenDailyBox for any other.
    Ui ready = card.Button("OPEN", GOLD).Named(type == GachaBox::GachaBoxType::Video ? "OpenBonusBox" : "OpenDailyBox");
    ready.At(Bottom, 0, 2 * GRID);
    ready.OnClick(*box, &GachaBox::OnClick);
    box->ReadyRoundBox = ready;
    Ui waiting = card.Counter("refresh", "").Named("NotReady").Size(13 * GRID, 5 * GRID).At(Bottom, 0, 2 * GRID + 8);
    box->ClockText = waiting.Caption();
    box->NotReadyRoundBox = waiting;
    Ui offline = card.Counter("wifi", "OFFLINE").Named("NoConnection").Size(13 * GRID, 5 * GRID);
    offline.At(Bottom, 0, 2 * GRID + 8).Caption().Tint(TEXT_MUTED);
    box->NoConnectionRoundBox = offline;
    // Belongs to the card and not to the button, so it has to be switched separately from the
    // three states.
    box->Notification = card.Badge("!");
    return card;
}

void BuildOffer(ShopPage& shop, const Ui<>& parent, std::string amount, Art picture, std::string price) {
    // The name is built from the amount, for example "80 GEMS", before the amount is moved into
    // the heading below.
    Ui offer = parent.Panel(RAISED).Named(amount + " GEMS").Size(22 * GRID, 6 * GRID);
    offer.Icon(std::move(picture), 120).At(Left, GRID, LIP / 2);
    offer.Heading(std::move(amount), TEXT_HEADING - 8).At(Left, 7 * GRID, LIP / 2);
    offer.Button(std::move(price), GREEN)
        .Size(8 * GRID, 4 * GRID)
        .At(Right, GRID, LIP / 2)
        .OnClick(shop, &ShopPage::BuyItemWithHardCurrency);
}

ChestBoxItem& BuildChestBoxItem(SceneObject& root) {
    Ui frame = Ui(root).Size(5 * GRID);
    auto& item = root.Add<ChestBoxItem>();
    // Lets touches through to whatever lies behind, since the item is only there to be looked at.
    frame.Panel(RAISED).Fill()->BlocksTouches = false;
    item.ItemImage = frame.Icon({}, 3 * GRID).At(Center, 0, LIP / 2);
    return item;
}

} // namespace

void BuildChestPreviewPopup(MenuContext& menu) {
    ChestPreviewPopup& popup = *menu.Popup<ChestPreviewPopup>();
    // The popup's title is left empty; the league and ending names in the body take its place.
    PopupFrame frame = DressPopup(popup, "", 48 * GRID, 30 * GRID);
    // The click may come long after this builder has returned, so it holds weak handles to the
    // popup and the manager. Closing goes through the manager and not by hiding the popup
    // directly.
    frame.Close.OnClick(
        [popup = WeakHandle(popup), manager = WeakHandle(menu.Manager)] { manager->ClosePopup(*popup); });
    // The box takes the left 40 percent of the body and the contents the other 60.
    Ui box = frame.Body.Group("Box").Span({0, 0}, {0.4f, 1});
    popup.LeagueGradient = box.Image({}, Color::WHITE.WithAlpha(0.5f)).Fill();
    popup.BoxIcon = box.Icon({}, 300).At(Center, 0, GRID);
    popup.BoxLeagueName = box.Heading("", TEXT_HEADING - 8).Width(16 * GRID).At(Top, 0, GRID);
    popup.BoxEndingName = box.Label("", TEXT_LABEL).Width(16 * GRID).At(Bottom, 0, 2 * GRID);

    Ui contents = frame.Body.Group("Contents").Span({0.4f, 0}, {1, 1}, {.Left = 2 * GRID});
    contents.Label("MAY CONTAIN", TEXT_LABEL).At(Top, 0, 0);
    Ui grid = contents.Grid(3, GRID).At(Center, 0, GRID);
    popup.GridLayout = grid.Object();
    // The popup makes its items with this builder, and the grid lays them out three to a row.
    popup.ItemCardView = BuildChestBoxItem;
    Ui totals = contents.Row(3 * GRID).At(Bottom, 0, 0);
    popup.CoinCountText = totals.Counter("coin", "").Caption();
    popup.CardCountText = totals.Counter("star", "").Caption();
}

// Returns the component so that the caller can place the plate and feed it. One tap handler covers
// the whole plate; the component has both the preview and the opening page at hand and chooses
// between them.
GachaBoxProgressBar& BuildKeyProgress(const UiNode& parent, ChestPreviewPopup& preview, ChestOpenPage& reveal) {
    Ui plate = parent.Panel(PANEL).Named("KeyProgress").Size(22 * GRID, 7 * GRID);
    Ui<GachaBoxProgressBar> bar = plate.With<GachaBoxProgressBar>();
    bar->PreviewPopup = preview;
    bar->ChestOpeningPopup = reveal;
    plate.Tappable().OnClick(*bar, &GachaBoxProgressBar::OnClick);

    // Added before the box picture so that it shines from behind it. Both have their middle at 3.5
    // grid units: -1 + 9 / 2 for the rays and 0.5 + 6 / 2 for the box.
    Ui ready = plate.Image("rays", GOLD.WithAlpha(0.6f)).Size(9 * GRID).At(Left, -GRID, LIP / 2).Hidden();
    bar->CompletedImage = ready;
    bar->GachaBoxImage = plate.Icon({}, 6 * GRID).At(Left, GRID / 2, LIP / 2);
    bar->Title = plate.Label("", TEXT_LABEL).Width(13 * GRID).At(TopLeft, 8 * GRID, GRID / 2).Align(Left);
    // Starts at 8 and is 13 wide, which ends one grid unit short of the plate's 22. The title
    // above has the same start and width.
    Ui keys = plate.Bar(GOLD).Size(13 * GRID, 2 * GRID).At(BottomLeft, 8 * GRID, GRID);
    // Half of the key's 56 lies outside the bar, so the key is centred on its left end.
    keys.Icon("key", 56).At(Left, -28);
    bar->ProgressBar = keys;
    bar->InProgressImage = plate.Icon("search", 48).At(Right, GRID / 2, LIP / 2);
    Ui badge = plate.Badge("0", RED);
    bar->NotificationImage = badge;
    bar->NotificationCount = badge.Caption();
    return *bar;
}

void BuildChestOpenPage(MenuContext& menu) {
    Ui<ChestOpenPage> page = menu.Page<ChestOpenPage>();
    // Lets the manager reach the page without going through the shop or the key bar.
    menu.Manager.ChestOpen = page;
    page->DefaultColor = INDIGO;
    page->NewCharacterColor = Color::Hex(0x7C3AED);
    page->DefaultGradientSprite = Sprite("glow");
    page->NewCharacterGradientSprite = Sprite("rays");
    page->BackgroundImage = page.Backdrop();
    page->BackgroundGradientImage = page.Image("glow", Color::WHITE.WithAlpha(0.25f)).Size(1500);

    // Behind the views, which let touches through to it.
    page.Blocker().Named("TapControl").Tappable().OnClick(*page, &ChestOpenPage::MoveToNextView)->Audio =
        BasicButton::AudioType::None;
    Ui safe = page.SafeArea();
    Ui chest = safe.Group("ChestView");
    // Created between the chest and item views on purpose: the 3D picture then lies over the chest
    // view and under the texts of the item view.
    Ui stage = safe.Group("Stage");
    // This view and the total start hidden, so the page begins with the closed box.
    Ui item = safe.Group("ItemView").Hidden();
    Ui total = safe.Group("TotalView").Hidden();
    BuildChestView(*page, chest);
    BuildItemView(*page, item);
    BuildTotalView(*page, total);
    page->ChestView = chest;
    page->ItemView = item;
    page->TotalView = total;

    PreviewFrame preview = Preview(stage, 864);
    // Uses the same offset to the left as the flat icon in BuildItemView, so items with and
    // without a 3D picture stand in the same column.
    preview.Picture.At(Center, -6 * GRID, -GRID);
    // The picture covers much of the page and would otherwise keep taps from TapControl.
    preview.Picture->BlocksTouches = false;
    page->Renderer = preview.Renderer;
    page->RenderObjectParent = preview.Stand.Object();
    page->GachaBoxCamera = preview.Renderer.CharacterCamera;
    // Sits on the parent of the shown item and turns its children around the vertical axis, so
    // that whatever is put there turns without an animation of its own and the parent keeps its
    // rotation.
    auto& rotator = preview.Renderer.ItemParent->Add<RotateOverTime>();
    rotator.RotationPerSec = {0, 40, 0};
    rotator.RotateOnlyChildren = true;
    page->ObjectRotator = rotator;
    page->ItemBounce = BounceOnCue(preview.Picture);
    page->CharacterUnlockedEffect = "character_spawn";

    // A child of the page and not of the safe area, and added after it, so it covers the views up
    // to the screen's edges. As a blocker it also keeps taps from TapControl while it is shown.
    Ui unlock = page.Blocker().Named("NewUnlockView").Hidden();
    unlock.Banner("NEW!", GOLD).At(Top, 0, 5 * GRID);
    page->NewUnlockView = unlock;

    // Comes last so that the white covers everything else on the page. Only the image is hidden;
    // the object with the component stays active and can start the flash.
    Ui flash = page.Group("Flash").With<Flash>();
    flash->FlashImage = flash.Image({}, Color::WHITE).Hidden();
    page->Flash = flash;
}

void BuildShopPage(MenuContext& menu) {
    Ui<ShopPage> shop = menu.Page<ShopPage>();
    // Marks the page as one with a sidebar and returns the area beside it, so the content must go
    // into this area and not straight into the page.
    Ui<SafeAreaInset> content = SidebarPageArea(menu, *shop);
    PageHeader header = content.Header("SHOP");
    header.Back.OnClick(menu.GoToFirstMenu());
    shop->SoftCurrencyText = header.Extras.Counter("coin").Caption();
    shop->HardCurrencyText = header.Extras.Counter("gem").Caption();

    Ui list = content.Group("List").Fill({.Top = HEADER_HEIGHT}).ScrollList(2 * GRID);
    shop->ShopScrollRect = list;
    ChestOpenPage& reveal = *menu.Page<ChestOpenPage>();
    // Aligned to the top so that the two sections start level though their heights differ.
    Ui sections = list.Content().Row(3 * GRID).Align(Top);

    Ui free = sections.Column(2 * GRID);
    free.Banner("FREE BOXES", PURPLE).Width(20 * GRID);
    Ui boxes = free.Row(2 * GRID);
    // BuildFreeBox returns the card's node, so the component is fetched from its object again.
    shop->DailyGacha =
        BuildFreeBox(*shop, reveal, boxes, "DAILY BOX", "box", GachaBox::GachaBoxType::Daily).Object().Get<GachaBox>();
    shop->AdGacha =
        BuildFreeBox(*shop, reveal, boxes, "BONUS BOX", "gift", GachaBox::GachaBoxType::Video).Object().Get<GachaBox>();

    Ui gems = sections.Column(2 * GRID);
    gems.Banner("GEMS", BLUE).Width(20 * GRID);
    Ui offers = gems.Column(GRID);
    // The amount and the price are plain captions, shown just as they are written here.
    BuildOffer(*shop, offers, "80", "gem", "0.99");
    BuildOffer(*shop, offers, "500", "gem_pile", "4.99");
    BuildOffer(*shop, offers, "1200", "gem_pile", "9.99");
}

} // namespace tussel
