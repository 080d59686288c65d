/*
 * Builds the profile, avatar, name and leaderboard pages as trees of nodes, and hands the nodes
 * that change at run time to the page components, which fill them later. Most texts and pictures
 * therefore start empty. A click either navigates through the MenuContext or calls a method of the
 * page. The avatar and name pages share one kind of saving panel and name the profile page as the
 * one to return to. The builders of rows and icons are stored in page fields as functions that
 * make one item under a given root.
 */
#include "engine/ui/controls/text_field.h"
#include "menus/leaderboards/leaderboards_page.h"
#include "menus/profile/profile_pages.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

constexpr int NAME_LIMIT = 12;

/// Covers the page while a save is on its way.
Ui<> SavingPanel(const UiNode& page) {
    // Starts hidden and goes into the page's SavingPanel field, through which the page can show
    // it. Both callers build it last, so that it comes after the page's other children and lies
    // over them.
    Ui panel = page.Blocker().Named("Saving").Hidden();
    panel.Image({}, SHADE);
    panel.Spinner().At(Center, 0, 2 * GRID);
    panel.Heading("SAVING...").At(Center, 0, -3 * GRID);
    return panel;
}

LeaderboardsInstance& BuildLeaderboardRow(SceneObject& root) {
    Ui row = Ui(root).Size(56 * GRID, 5 * GRID);
    auto& instance = root.Add<LeaderboardsInstance>();
    // The two plates below are made in the opponent's colours, so only the player's own row has to
    // look different from how it was built.
    instance.OwnPlacementColor = GOLD;
    instance.OpponentPlacementColor = RAISED;
    instance.OwnPlayerInfoColor = Color::Hex(0x6D5BF5);
    instance.OpponentPlayerInfoColor = PANEL;
    // The panel begins 6 grid units in and the placement plate is 5 wide, which leaves a gap of
    // one between them.
    Ui info = row.Panel(PANEL).Fill({.Left = 6 * GRID});
    instance.PlayerInfoBG = info;
    Ui place = row.Panel(RAISED).Dock(Left, 5 * GRID);
    instance.PlacementBG = place;
    instance.Placement = place.Label("", TEXT_LABEL).Width(4 * GRID).At(Center, 0, LIP / 2);
    instance.PlayerIcon = info.Icon({}, 88).At(Left, GRID, LIP / 2);
    // The info panel is 56 - 6 = 50 grid units wide. The name takes 6 to 40 and the trophy count
    // 42 to 49, so the trophy icon, set 8 from the right, ends where the count begins.
    instance.Name = info.Label("", TEXT_LABEL).Width(34 * GRID).At(Left, 6 * GRID, LIP / 2);
    info.Icon("trophy", 64).At(Right, 8 * GRID, LIP / 2);
    instance.Trophies = info.Label("", TEXT_LABEL).Width(7 * GRID).At(Right, GRID, LIP / 2).Align(Right);
    return instance;
}

// The tap goes to the SelectableIcon on the root, not to the page. The marker is added after the
// picture so that the ring and tick lie over it.
SelectableIcon& BuildAvatarIcon(SceneObject& root) {
    Ui frame = Ui(root).Size(7 * GRID);
    auto& icon = root.Add<SelectableIcon>();
    Ui button = frame.Panel(RAISED).Fill().Tappable();
    button.OnClick(icon, &SelectableIcon::OnClick);
    icon.Picture = frame.Icon({}, 6 * GRID).At(Center, 0, LIP / 2);
    Ui marker = frame.Group("Selected");
    // A negative inset makes the ring larger than the frame, so it stands 8 outside on each side.
    marker.Image("ring", GOLD).Fill(-8);
    marker.Icon("tick", 56).At(TopRight, -12, -12);
    icon.SelectedMarker = marker;
    return icon;
}

// Back and the links to other pages navigate directly here. The avatar and name pages differ:
// their Back buttons call the page first.
void BuildProfilePage(MenuContext& menu) {
    Ui<ProfilePage> page = menu.Page<ProfilePage>();
    page.Backdrop();
    Ui safe = page.SafeArea();
    safe.Header("PROFILE").Back.OnClick(menu.GoToFirstMenu());
    // The insets run left, bottom, right, top, so the last one is what keeps the body clear of the
    // header.
    Ui body = safe.Group("Body").Fill({4 * GRID, 2 * GRID, 4 * GRID, HEADER_HEIGHT + GRID});

    Ui player = body.Panel(PANEL).Size(28 * GRID, 34 * GRID).At(Left, 0, 0);
    Ui avatar = player.IconButton({}, RAISED, "CHANGE").Named("Avatar").Size(12 * GRID).At(Top, 0, 3 * GRID);
    avatar.OnClick(menu.GoTo<AvatarPage>());
    // The button is made without a picture. The page sets one through this glyph, which also makes
    // the avatar itself the way to the avatar page.
    page->PlayerIcon = avatar.Glyph();
    page->PlayerName = player.Heading("", TEXT_HEADING - 8).Width(24 * GRID).At(Center, 0, -4 * GRID);
    player.Button("EDIT NAME", BLUE, "gear")
        .Width(18 * GRID)
        .At(Bottom, 0, 3 * GRID)
        .OnClick(menu.GoTo<EditNamePage>());

    Ui links = body.Panel(PANEL).Size(40 * GRID, 34 * GRID).At(Right, 0, 0);
    links.Heading("SETTINGS", TEXT_HEADING - 8).At(Top, 0, 2 * GRID);
    Ui sound = links.IconButton("sound_on", RAISED).Named("Sound").At(TopRight, 2 * GRID, GRID);
    sound.OnClick(*page, &ProfilePage::ToggleSounds);
    // One button serves both states: the page holds its glyph and the two sprites to swap on it.
    page->SoundsImage = sound.Glyph();
    page->SoundsOnIcon = Sprite("sound_on");
    page->SoundsOffIcon = Sprite("sound_off");
    Ui column = links.Column(GRID).At(Center, 0, -4 * GRID);
    // The handler is a pointer to a const method, so a new link needs a method of ProfilePage with
    // exactly that signature.
    const auto link = [&](std::string caption, Color tint, Art icon, void (ProfilePage::*click)() const) {
        column.Button(std::move(caption), tint, std::move(icon)).Size(30 * GRID, 4 * GRID).OnClick(*page, click);
    };
    link("TERMS OF USE", RAISED, "", &ProfilePage::OnClickTermsOfServiceButton);
    link("PRIVACY POLICY", RAISED, "", &ProfilePage::OnClickPrivacyButton);
    link("OPEN SOURCE", RAISED, "", &ProfilePage::OnClickOpenSourceSoftwareButton);
    link("E-MAIL SUPPORT", GREEN, "", &ProfilePage::OnClickContactWithEmailButton);
    link("PLAYERS' CHAT", BLUE, "", &ProfilePage::OnClickContactWithChatButton);
}

void BuildAvatarPage(MenuContext& menu) {
    Ui<AvatarPage> page = menu.Page<AvatarPage>();
    page->PreviousPage = menu.Page<ProfilePage>();
    page.Backdrop();
    Ui safe = page.SafeArea();
    // Back and OK both call the page instead of navigating, so leaving is up to the page, which
    // knows the target from PreviousPage.
    safe.Header("CHOOSE AVATAR").Back.OnClick(*page, &AvatarPage::SaveWithExitButton);
    // The 8 grid units at the bottom hold the OK button: one of margin, 6 of button and one of
    // gap.
    Ui panel = safe.Well().Fill({4 * GRID, 8 * GRID, 4 * GRID, HEADER_HEIGHT + GRID});
    Ui list = panel.ScrollList(GRID, 8);
    list.Content().Align(Top);
    page->AvatarGridTransform = list.Content().Object();
    page->AvatarView = BuildAvatarIcon;
    safe.Button("OK", GOLD).At(Bottom, 0, GRID).Height(6 * GRID).OnClick(*page, &AvatarPage::SaveWithOkButton);
    page->SavingPanel = SavingPanel(page);
}

void BuildEditNamePage(MenuContext& menu) {
    Ui<EditNamePage> page = menu.Page<EditNamePage>();
    // Gives the manager its own way to this page, besides the navigation from the profile.
    menu.Manager.EditName = page;
    page->PageToExit = menu.Page<ProfilePage>();
    page.Backdrop();
    Ui safe = page.SafeArea();
    safe.Header("EDIT NAME").Back.OnClick(*page, &EditNamePage::SaveWithExitButton);
    Ui panel = safe.Panel(PANEL).Size(44 * GRID, 26 * GRID).At(Center, 0, -3 * GRID);
    panel.Heading("YOUR NAME", TEXT_HEADING - 8).At(Top, 0, 3 * GRID);
    panel.Text("Letters and digits only", TEXT_BODY).Tint(TEXT_MUTED).At(Top, 0, 7 * GRID);
    Ui<TextField> field = panel.TextField("NAME", NAME_LIMIT).At(Center, 0, 0);
    page->NameField = field;
    // The listener lives in the field's signal, so it captures a weak handle and does not own the
    // page.
    field->Focused.Listen([page = WeakHandle<EditNamePage>(*page)] { page->OnSelectInputField(); });
    field->EditEnded.Listen(
        [page = WeakHandle<EditNamePage>(*page)](const std::string&) { page->OnEditEndInputField(); });
    // The helper sits on the same object as the text field and has to be pointed at it.
    field.With<SetNameField>()->InputField = field;
    Ui buttons = panel.Row(3 * GRID).At(Bottom, 0, 3 * GRID);
    // Back is wired to a save method just as OK is, so this is the one button here wired to leave
    // without saving.
    buttons.Button("CANCEL", RED).OnClick(*page, &EditNamePage::ExitWithoutSaving);
    buttons.Button("OK", GOLD).OnClick(*page, &EditNamePage::SaveWithOkButton);
    page->SavingPanel = SavingPanel(page);
}

} // namespace

void BuildProfilePages(MenuContext& menu) {
    BuildProfilePage(menu);
    BuildAvatarPage(menu);
    BuildEditNamePage(menu);
}

void BuildLeaderboardsPage(MenuContext& menu) {
    Ui<LeaderboardsPage> page = menu.Page<LeaderboardsPage>();
    Ui<SafeAreaInset> content = SidebarPageArea(menu, *page);
    content.Header("LEADERBOARD").Back.OnClick(menu.GoToFirstMenu());

    Ui own = content.Group("Own").Dock(Bottom, 7 * GRID, GRID);
    page->LocalPlayerStatsParent = own.Row().At(Center).Object();
    // The well ends 9 grid units above the bottom, clear of the 7 that the strip with the player's
    // own row takes.
    Ui well = content.Well().Fill({2 * GRID, 9 * GRID, 2 * GRID, HEADER_HEIGHT + GRID});
    Ui list = well.ScrollList(GRID);
    page->ScrollRect = list;
    page->ScrollViewContentParent = list.Content().Object();
    page->LeaderboardsInstanceView = BuildLeaderboardRow;

    // Unlike the saving panels this is not hidden at the start, so it can be seen until the page
    // turns it off through WaitingIndicator.
    Ui waiting = well.Group("Waiting");
    waiting.Spinner().At(Center, 0, 2 * GRID);
    waiting.Text("Asking for the best players...", TEXT_BODY).Tint(TEXT_MUTED).At(Center, 0, -3 * GRID);
    page->WaitingIndicator = waiting;
}

} // namespace tussel
