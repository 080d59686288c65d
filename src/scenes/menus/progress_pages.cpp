/*
 * Builds the trophy road, the list of tiers and the page that celebrates a new tier. The pages
 * create rows and road segments themselves by calling builders stored in their fields; each
 * builder adds a component to the given root and ties its fields to the nodes it will fill. The
 * road and tier pages link to each other and both use a SmoothScrollManager, which needs the same
 * view and content as the scroll view it moves. Road segments share one pool of preview renderers
 * that belongs to the road page.
 */
#include "app/audio/tussel_audio.h"
#include "engine/tween/tween.h"
#include "menus/catalog/tier_information.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/tiers/tier_pages.h"
#include "menus/trophy_road/trophy_road_page.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/layouts.h"
#include "menus/widgets/smooth_scroll_manager.h"
#include "scenes/kit/preview.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

constexpr float TIER_GAP = 2 * GRID;

// One small card serves characters and items alike; BuildTierRow stores this builder for both.
ImageCard& BuildTierCard(SceneObject& root) {
    Ui frame = Ui(root).Size(3 * GRID);
    auto& card = root.Add<ImageCard>();
    frame.Image("rounded", RAISED).Fill();
    card.CardImage = frame.Icon({}, 64);
    return card;
}

/// A row holds the gap below its panel, so that the last row of the list keeps one from the bottom too.
TierInformation& BuildTierRow(SceneObject& root) {
    Ui row = Ui(root).Size(64 * GRID, 14 * GRID + TIER_GAP);
    auto& info = root.Add<TierInformation>();
    // The bottom inset takes the gap back out of the row, so the visible panel is 14 grid units
    // high in a row of 14 + 2. Everything else hangs on the panel, so that it centres on what is
    // seen and not on the whole row.
    Ui panel = row.Panel(PANEL).Fill({.Bottom = TIER_GAP});
    // Added first so that the icon and the texts lie over it. It covers the left 20 grid units,
    // and the lists of contents start at 23.
    info.Gradient = panel.Image({}, Color::WHITE.WithAlpha(0.35f)).Dock(Left, 20 * GRID, LIP);
    info.TierIcon = panel.Icon({}, 160).At(Left, 2 * GRID, LIP / 2);
    info.TierName = panel.Heading("", TEXT_HEADING - 12).Width(13 * GRID).At(TopLeft, 10 * GRID, 2 * GRID);
    Ui limit = panel.Counter("trophy", "").Named("TrophyLimit").At(BottomLeft, 11 * GRID, 2 * GRID + LIP);
    info.TrophyLimitObject = limit;
    info.TrophyCount = limit.Caption();

    Ui contents = panel.Column(GRID / 2).At(Left, 23 * GRID, LIP / 2).Align(Left);
    // Returns the inner row, not the whole entry. Cards added to it line up after the title, and
    // the title is not among its children, so code that goes through or clears the cards does not
    // meet it.
    const auto line = [&](std::string title) -> WeakHandle<SceneObject> {
        Ui entry = contents.Row(GRID).Align(Left);
        entry.Label(std::move(title), TEXT_SMALL).Width(6 * GRID).Align(Left);
        return entry.Row(GRID / 2).Object();
    };
    info.CharactersParent = line("HEROES");
    info.WeaponsParent = line("WEAPONS");
    info.HatsParent = line("HATS");
    info.CharacterCardView = info.ItemCardView = BuildTierCard;

    // Has to stay the last child of the panel, since it darkens what was added before it.
    info.Dimmer = panel.Image("panel", SHADE).Fill().Named("Dimmer").Object();
    return info;
}

void BuildTiersPage(MenuContext& menu) {
    Ui<TiersPage> page = menu.Page<TiersPage>();
    page.Backdrop();
    Ui safe = page.SafeArea();
    // Goes back to the trophy road and not to the first menu, because the TIERS button there leads
    // here.
    safe.Header("TIERS").Back.OnClick(menu.GoTo<TrophyRoadPage>());
    // Put together by hand and not with ScrollList, which lets the content below have its own flow
    // and a pivot at the bottom.
    Ui list = safe.Group("List").Fill({.Top = HEADER_HEIGHT}).Blocker().With<RectClip>().With<ScrollView>();
    // The page lays the rows out once they are all in. The scroll targets count from the bottom of the content.
    Ui<LayoutVerticalFlow> content = list.Group("Content").Dock(Top, 0).Pivot(Bottom).With<LayoutVerticalFlow>();
    // Rows carry their gap below them, so only the top needs padding. Apart from any spacing of
    // the flow's own, three rows take 2 + 3 * (14 + 2) = 50 grid units, with 2 above the first and
    // 2 below the last.
    content->PaddingTop = TIER_GAP;
    // The content is docked with a height of 0, so the flow has to grow it to the height of its
    // rows; otherwise there would be no length to scroll.
    content->StretchToFitChildren = true;
    list->Content = content.Area();
    page->ContentParent = content;
    page->TierView = BuildTierRow;
    Ui<SmoothScrollManager> scroll = list.With<SmoothScrollManager>();
    // View and Content must be the pair used by the scroll view above. Direction keeps its default
    // here, while the trophy road sets Horizontal.
    scroll->View = list;
    scroll->Content = content.Area();
    page->ScrollManager = scroll;
}

void BuildTierUpgradePage(MenuContext& menu) {
    Ui<TierUpgradePage> page = menu.Page<TierUpgradePage>();
    // The manager keeps the page so that it can open it when a tier is reached; no button built
    // here leads to it.
    menu.Manager.TierUpgrade = page;
    page.Backdrop(PURPLE, NIGHT);
    Ui safe = page.SafeArea();
    safe.Banner("NEW TIER!", GOLD).At(Top, 0, 5 * GRID);
    Ui stage = safe.Row(6 * GRID).At(Center, 0, GRID);
    page->OldTierImage = stage.Icon({}, 280).Tint(Color::WHITE.WithAlpha(0.7f));
    stage.Icon("arrow_right", 120);
    // The row makes room for a box of 440, while the rays in it are 900 across and spill over the
    // neighbours without pushing them apart.
    Ui fresh = stage.Box(440, 440);
    fresh.Rays(900);
    page->NewTierImage = fresh.Icon({}, 440);
    Ui button = safe.Button("CONTINUE", GOLD).At(Bottom, 0, 4 * GRID);
    button.OnClick(menu.GoToFirstMenu());
    page->Button = button;
    // The handle is to the whole box, so the rays grow together with the icon. The scale is set
    // back to 0.2 first, which lets the same effect play again on a later call; it then runs to 1
    // in 0.8 seconds, overshooting before it settles.
    page->Celebrate = [icon = WeakHandle<SceneObject>(fresh.Object())] {
        icon->SetLocalScale(0.2f);
        Tweens::Scale(*icon, 1, 0.8f).Eased(Ease::ElasticOut);
        TusselAudio::Play("ui/fanfare");
    };
}

/// Segments are at least this wide, so this many cards fit on the widest screen, and each may have a picture.
constexpr float SEGMENT_WIDTH = 15 * GRID;
constexpr float WIDEST_SCREEN = 2400;
// The cast drops the fraction, and the 2 covers segments cut off at either edge. If GRID were 32,
// a segment would be 480 wide and 2400 / 480 + 2 would give 7 previews.
constexpr int ROAD_PREVIEWS = static_cast<int>(WIDEST_SCREEN / SEGMENT_WIDTH) + 2;
constexpr float BAR_HEIGHT = 2 * GRID;
constexpr float BAR_Y = 4 * GRID;

/// A card's three looks, the arrow over the next goal and the bounce.
TrophyRoadReward::Card AddStates(const Ui<BasicButton>& card) {
    // Call this once the card has its icon and texts, because the shades of the claimed and locked
    // looks must come after them to lie on top. All the looks are left visible; the reward that
    // receives them has to choose.
    Ui active = card.Group("Active");
    active.Image("glow", GOLD.WithAlpha(0.7f)).Fill(-GRID);
    // Moves the glow behind the card's other children, which were added before it and would
    // otherwise be covered.
    active.Object().SetSiblingIndex(0);
    active.Tag("CLAIM!", GOLD).At(Bottom, 0, -GRID);
    Ui claimed = card.Group("Claimed");
    claimed.Image("panel", SHADE).Fill();
    claimed.Icon("tick", 120).At(Center, 0, LIP);
    Ui locked = card.Group("Locked");
    locked.Image("panel", SHADE.WithAlpha(0.35f)).Fill();
    // The arrow's top is 80 above the card and the arrow is 72 high, so it rests 8 clear of the
    // edge before it jumps.
    Ui next = card.Icon("arrow_down", 72).At(Top, 0, -80).Named("NextGoal");
    next.With<JumpingAnimation>()->Distance = 16;
    return {.Button = card,
            .Active = active,
            .Claimed = claimed,
            .Locked = locked,
            .NextGoal = next,
            .Bounce = BounceOnCue(card)};
}

// Makes one stretch of the road: the bar, the goal at its right end, the marker of the current
// trophies and the reward. The pool and the two pages are only passed on to the reward.
TrophyRoadComponent& BuildRoadSegment(SceneObject& root, RendererTexturePooling& pool, ChestOpenPage& reveal,
                                      GameModeSelectionPage& modes) {
    Ui segment = Ui(root).Size(SEGMENT_WIDTH, 26 * GRID).Pivot(Left);
    auto& component = root.Add<TrophyRoadComponent>();
    component.FirstProgressBarMultiplier = 1;
    component.LengthRules = {{0, 1}, {12, 1.15f}, {20, 1.3f}};

    // The track is 10 taller than the bar and starts 5 lower, which leaves a rim of 5 above and
    // below the fill.
    Ui track = segment.Image("rounded", INK).Dock(Bottom, BAR_HEIGHT + 10).Move(0, BAR_Y - 5);
    Ui fillParent = track.Box(SEGMENT_WIDTH, BAR_HEIGHT).At(Left).Pivot(Left);
    component.ProgressFillParent = fillParent;
    // Starts with no width. The pivot on the left keeps that end in place, so widening it fills
    // the bar to the right.
    Ui fill = fillParent.Box(0, BAR_HEIGHT).At(Left).Pivot(Left);
    fill.Image("bar_fill", GOLD).Fill(2);
    component.ProgressFill = fill;
    Ui end = segment.Group("Target");
    // The line stands out one grid unit above and below the bar: it runs from 3 to 7, the bar from
    // 4 to 6.
    end.Image({}, INK).Size(6, BAR_HEIGHT + 2 * GRID).At(BottomRight, 0, BAR_Y - GRID);
    Ui target = end.Row(8).At(BottomRight, -GRID, 0);
    target.Icon("trophy", 48);
    component.TargetTrophies = target.Label("", TEXT_LABEL);
    component.TargetObject = end;

    Ui marker = segment.Image("tag", BLUE).Named("Marker").Size(5 * GRID, 52);
    // With the pivot in the middle of the lower edge, the x position is the very point of the bar
    // that the marker stands over. It starts at the left end.
    marker.At(BottomLeft, 0, BAR_Y + BAR_HEIGHT + 8).Pivot(Bottom);
    Ui<TrophyRoadTrophyProgress> progress = marker.With<TrophyRoadTrophyProgress>();
    progress->CurrentTrophies = marker.Label("", TEXT_SMALL + 2).Width(4 * GRID).At(Center, 0, 2);
    component.CurrentProgress = progress;

    // Hangs 8 grid units to the left of the segment, in the left padding that BuildTrophyRoadPage
    // gives the road. Each segment gets one, and the component can switch it through
    // InitialLeagueReward. The call to front() needs at least one tier in the collection.
    Ui start = segment.Icon(TierCollection::Current().Tiers().front().Icon, 160).At(BottomLeft, -8 * GRID, BAR_Y);
    start.Label("START", TEXT_SMALL).At(Bottom, 0, -GRID);
    component.InitialLeagueReward = start;

    Ui<TrophyRoadReward> reward = segment.Group("Reward").With<TrophyRoadReward>();
    component.RewardCard = reward;
    reward->RendererPool = pool;
    reward->GachaOpeningPage = reveal;
    reward->GameModeSelection = modes;
    reward->AdditionalItemPositionOffsetY = 0.1f;

    const auto cardAt = [&](const char* name) {
        // Half of the card's 11 grid units go past the right edge of the segment, so its middle
        // lies over the goal line.
        return reward.Panel(RAISED).Named(name).Size(11 * GRID, 14 * GRID).At(TopRight, -11 * GRID / 2, 2 * GRID);
    };
    Ui generic = cardAt("GenericReward").Tappable();
    // The state groups already show whether the card can be claimed, so the button must not turn
    // grey on top of that.
    generic->GrayWhenNotInteractable = false;
    reward->GenericRewardNewText = generic.Label("", TEXT_SMALL).Width(10 * GRID).At(Top, 0, GRID);
    reward->GenericRewardIcon = generic.Icon({}, 150).At(Center, 0, GRID / 2);
    reward->GenericReward3DIcon = generic.View().Size(220).At(Center, 0, GRID / 2).Hidden();
    // The picture lies over the button and would otherwise take the taps meant for it.
    reward->GenericReward3DIcon->BlocksTouches = false;
    reward->GenericRewardName = generic.Label("", TEXT_SMALL).Width(10 * GRID).At(Bottom, 0, GRID + LIP);
    Ui owner = generic.Group("Owner").Size(64).At(TopLeft, -GRID, -GRID);
    reward->CharacterIcon = owner.Icon({}, 64);
    reward->CharacterIconObject = owner;
    reward->GenericReward = AddStates(generic);
    // Reads the reward at the moment of the click, so the card follows whatever reward it has been
    // given since. A type without a case of its own goes to ClaimItem, so a new type that needs
    // other handling needs a case here.
    generic.OnClick([card = WeakHandle<TrophyRoadReward>(*reward)] {
        switch (card->GetReward().Type) {
        case TrophyRoadReward::RewardType::Character: card->ClaimCharacter(); break;
        case TrophyRoadReward::RewardType::GameMode: card->ClaimGameMode(); break;
        default: card->ClaimItem();
        }
    });

    // Stands in the same place as the generic card and the league group, so the reward is expected
    // to show one of the three.
    Ui chest = cardAt("ChestReward").Tappable();
    chest->GrayWhenNotInteractable = false;
    chest.Label("BOX", TEXT_SMALL).At(Top, 0, GRID);
    reward->ChestIcon = chest.Icon({}, 180).At(Center, 0, 0);
    reward->ChestReward = AddStates(chest);
    chest.OnClick(*reward, &TrophyRoadReward::ClaimChestReward);

    // Has neither a tap nor state groups: reaching a league is shown, not claimed.
    Ui league = reward.Group("LeagueReward").Size(11 * GRID, 14 * GRID).At(TopRight, -11 * GRID / 2, 2 * GRID);
    league.Rays(320, PURPLE);
    reward->LeagueIcon = league.Icon({}, 200).At(Center, 0, GRID);
    reward->LeagueName = league.Label("", TEXT_LABEL).Width(12 * GRID).At(Bottom, 0, 0);
    reward->LeagueReward = league;
    return component;
}

void BuildTrophyRoadPage(MenuContext& menu) {
    Ui<TrophyRoadPage> page = menu.Page<TrophyRoadPage>();
    page.Backdrop();
    Ui safe = page.SafeArea();
    PageHeader header = safe.Header("TROPHY ROAD");
    header.Back.OnClick(menu.GoToFirstMenu());
    page->TrophyCount = header.Extras.Counter("trophy").Caption();

    Ui league = safe.Panel(PANEL).Size(30 * GRID, 6 * GRID).At(TopLeft, 2 * GRID, HEADER_HEIGHT + GRID);
    page->LeagueBackground = league;
    page->LeagueIcon = league.Icon({}, 5 * GRID).At(Left, GRID, LIP / 2);
    page->LeagueName = league.Heading("", TEXT_LABEL + 8).Width(13 * GRID).At(Left, 7 * GRID, LIP / 2).Align(Left);
    league.Button("TIERS", BLUE, "crown")
        .Size(9 * GRID, 4 * GRID)
        .At(Right, GRID, LIP / 2)
        .OnClick(menu.GoTo<TiersPage>());

    // The top inset leaves room for the league panel: one grid unit of gap, 6 of panel and one
    // more of gap.
    Ui row = safe.Group("Road").Fill({.Top = HEADER_HEIGHT + 8 * GRID}).ScrollRow(0);
    row.Content()->Flow.Padding = {.Left = 8 * GRID, .Bottom = GRID, .Right = 8 * GRID};
    row.Content()->Flow.Align = BottomLeft;
    page->TrophyRoadContents = row.Content().Object();
    Ui<SmoothScrollManager> scroll = row.With<SmoothScrollManager>();
    scroll->Direction = SmoothScrollManager::ScrollDirection::Horizontal;
    scroll->View = row;
    scroll->Content = row.Content();
    page->ScrollManager = scroll;

    // The previews belong to the page and not to the segments, so their number stays fixed however
    // long the road is.
    auto& pool = page.Object().AddChild("Previews").Add<RendererTexturePooling>();
    for (int i = 0; i < ROAD_PREVIEWS; ++i) {
        pool.CharacterRenderers.emplace_back(MakeOffstagePreview(menu.Scene, 256));
    }
    page->RendererPool = pool;
    ChestOpenPage& reveal = *menu.Page<ChestOpenPage>();
    GameModeSelectionPage& modes = *menu.Page<GameModeSelectionPage>();
    // The function outlives this builder, so it keeps weak handles and turns them into references
    // only when a segment is made. The pool and both pages must still exist by then.
    page->TrophyRoadComponentView = [pool = WeakHandle(pool), reveal = WeakHandle(reveal),
                                     modes = WeakHandle(modes)](SceneObject& root) -> TrophyRoadComponent& {
        return BuildRoadSegment(root, *pool, *reveal, *modes);
    };

    // Both arrows call the same method, as either leads to the trophy marker; they differ only in
    // the side they point to. They start hidden, for the page to show the one that fits.
    Ui left = safe.IconButton("arrow_left", GOLD).Named("ScrollLeft").At(Left, GRID, -GRID).Hidden();
    left.OnClick(*page, &TrophyRoadPage::ScrollToTrophyMarker);
    page->LeftScrollButton = left;
    Ui right = safe.IconButton("arrow_right", GOLD).Named("ScrollRight").At(Right, GRID, -GRID).Hidden();
    right.OnClick(*page, &TrophyRoadPage::ScrollToTrophyMarker);
    page->RightScrollButton = right;
}

} // namespace

void BuildTierPages(MenuContext& menu) {
    BuildTrophyRoadPage(menu);
    BuildTiersPage(menu);
    BuildTierUpgradePage(menu);
}

} // namespace tussel
