#include "app/popups/general_message_popup.h"
#include "engine/ui/canvas.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/characters/item_rotator.h"
#include "menus/game_modes/game_mode_info_page.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/lobby/main_page.h"
#include "menus/lobby/reward_fly_animation.h"
#include "menus/profile/profile_pages.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/rewards/gacha_box_progress_bar.h"
#include "menus/trophy_road/trophy_road_page.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/kit/preview.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

/// Who is playing, on the top left; a tap opens the profile.
void BuildPlayerPanel(MainPage& lobby, const Ui<>& top, MenuContext& menu) {
    // Narrow enough for the counters beside the sidebar.
    Ui panel = top.Panel().Size(500, 120).At(TopLeft);
    panel.Tappable().OnClick(menu.GoTo<ProfilePage>());
    Ui avatar = panel.Well().Size(96).At(Left, GRID, LIP / 2);
    lobby.PlayerIcon = avatar.Icon("person", 84);
    lobby.GrindelerId = panel.Label("GRINDELER #", TEXT_LABEL).Size(344, 56).At(Left, 136, LIP / 2).Align(Left);
}

/// The tier, and the bar toward the next reward of the road with that reward's picture at its end; a tap opens the
/// trophy road.
void BuildLeaguePanel(MainPage& lobby, const Ui<>& top, MenuContext& menu) {
    Ui panel = top.Panel().Size(560, 120).At(TopLeft, 524, 0);
    panel.Tappable().OnClick(menu.GoTo<TrophyRoadPage>());
    Ui disc = panel.Image("disc").Size(108).At(Left, 12, LIP / 2);
    lobby.LeagueBackground = disc;
    lobby.LeagueIcon = disc.Icon("", 88);
    lobby.LeagueName = panel.Label("", TEXT_SMALL).Size(280, 40).At(TopLeft, 136, 14).Align(Left);
    Ui bar = panel.Bar(GREEN).Size(288, 48).At(BottomLeft, 136, 20 + LIP / 2);
    lobby.LeagueProgressBar = bar;

    Ui reward = panel.Box(112, 112).At(Right, 12, LIP / 2);
    lobby.RewardBouncyAnimation = BounceOnCue(reward);
    lobby.LockedRewardCircle = reward.Image("ring", SLATE).Named("Locked");
    lobby.ActiveRewardCircle = reward.Image("ring", GOLD).Named("Reached");
    lobby.NextCharacterRewardIcon = reward.Icon("", 84).Named("CharacterReward");
    lobby.NextItemRewardIcon = reward.Icon("", 84).Named("ItemReward");
    lobby.NextGameModeRewardIcon = reward.Icon("", 84).Named("GameModeReward");
    lobby.NextGachaOrLeagueRewardIcon = reward.Icon("", 84).Named("BoxOrLeagueReward");
    lobby.LeagueNotification = reward.Badge("!").Hidden();
    lobby.LeagueButtonBouncyAnimation = BounceOnCue(panel);
}

/// Coins, gems and keys, on the top right.
struct Counters {
    Ui<Image> Coins;
    Ui<Image> Keys;
};

Counters BuildCounters(MainPage& lobby, const Ui<>& top, MenuContext& menu) {
    Ui column = top.Column(GRID / 2).At(TopRight).Align(Right);
    Ui money = column.Row(GRID);
    Ui coins = money.Counter("coin");
    Ui gems = money.Counter("gem");
    lobby.SoftCurrencyText = coins.Caption();
    lobby.HardCurrencyText = gems.Caption();
    GachaBoxProgressBar& keys = BuildKeyProgress(column, *menu.Popup<ChestPreviewPopup>(), *menu.Page<ChestOpenPage>());
    lobby.KeyProgress = keys;
    // The keys of a match fly into the box that they save up for.
    return {coins, Ui(*keys.GachaBoxImage)};
}

/// The mode on the schedule and the way into a match, on the bottom right.
void BuildPlayCorner(MainPage& lobby, const Ui<>& page, MenuContext& menu) {
    Ui column = page.Column(GRID).At(BottomRight).Align(Right);
    Ui mode = column.Panel().Size(560, 136);
    lobby.GameModeIcon = mode.Icon("mode_coins", 104).At(Left, GRID, LIP / 2);
    lobby.GameModeName = mode.Label("", TEXT_LABEL).Size(400, 52).At(TopLeft, 144, 18).Align(Left);
    Ui clock = mode.Row(8).At(BottomLeft, 144, 22);
    clock.Icon("clock", 40);
    lobby.NextGameModeTimer = clock.Label("", TEXT_SMALL);

    Ui buttons = column.Row(GRID);
    buttons.Button("MODES", BLUE, "cards").Size(240, 136).OnClick([manager = WeakHandle(menu.Manager)] {
        manager->MoveToGameModeSelection();
    });
    buttons.Button("PLAY", GOLD, "play").Size(296, 136).OnClick(lobby, &MainPage::StartOnlineMatch);
}

/// The character last played, which a tap opens and a drag does not.
void BuildCharacter(MainPage& lobby, const Ui<>& page) {
    // The character stands right of the picture's middle, to leave room for a weapon held out to the left.
    PreviewFrame preview = Preview(page, 1080);
    preview.Picture.At(Bottom, -200, -120);
    preview.Stand.Move(140, 0);
    lobby.Renderer = preview.Renderer;
    lobby.CharacterParent = preview.Stand;
    Ui target = preview.Picture.Blocker().Named("Character").Size(420, 680).At(Bottom, 140, 160);
    lobby.CharacterButton = target.Object().Add<MovementSensitiveButton>();
    Ui<ItemRotator> rotator = target.With<ItemRotator>();
    rotator->DragArea = target.Area();
    lobby.Rotator = rotator;
}

/// One icon of the fly-in, as it is copied into the flight.
TemplateOf<RewardInstance> FlyingIcon(const Art& sprite) {
    return [sprite](SceneObject& root) -> RewardInstance& {
        Ui icon = Ui(root).Size(72);
        RewardInstance& instance = root.Add<RewardInstance>();
        instance.Picture = icon.Icon(sprite, 72);
        return instance;
    };
}

RewardFlyAnimation& MakeFlight(const Ui<>& layer, std::string name, const Art& icon, const Ui<>& source,
                               const Ui<>& target) {
    RewardFlyAnimation& flight = *layer.Group(std::move(name)).With<RewardFlyAnimation>();
    flight.InstanceTemplate = FlyingIcon(icon);
    flight.RewardIcon = icon;
    flight.Source = source;
    flight.Target = target;
    return flight;
}

} // namespace

void BuildLobbyPage(MenuContext& menu) {
    Ui<MainPage> lobby = menu.Page<MainPage>();
    MainPage& page = *lobby;
    menu.Manager.FirstMenu = page;
    Ui<SafeAreaInset> inset = SidebarPageArea(menu, page);
    Ui area = inset.Group("Inside").Fill(GRID);

    BuildCharacter(page, area);
    Ui top = area.Group("Top");
    BuildPlayerPanel(page, top, menu);
    BuildLeaguePanel(page, top, menu);
    const Counters counters = BuildCounters(page, top, menu);
    BuildPlayCorner(page, area, menu);

    Ui flights = area.Group("Flights");
    Ui source = flights.Box(0, 0).Named("Winnings").At(Bottom, -60, 420);
    Ui trophyTarget = *page.LeagueIcon;
    page.TrophyFlyAnimation = MakeFlight(flights, "Trophies", "trophy", source, trophyTarget);
    page.KeyFlyAnimation = MakeFlight(flights, "Keys", "key", source, counters.Keys);
    page.CoinFlyAnimation = MakeFlight(flights, "Coins", "coin", source, counters.Coins.Glyph());

    page.GameModeSelection = menu.Page<GameModeSelectionPage>();
    page.GameModeInfo = menu.Page<GameModeInfoPage>();
    page.MessagePopup = menu.Popup<GeneralMessagePopup>();
}

} // namespace tussel
