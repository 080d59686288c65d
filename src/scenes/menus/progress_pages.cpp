#include "app/audio/tussel_audio.h"
#include "engine/tween/tween.h"
#include "menus/catalog/tier_information.h"
#include "menus/tiers/tier_pages.h"
#include "menus/widgets/smooth_scroll_manager.h"
#include "scenes/menus/menu_context.h"
#include "scenes/menus/reward_pages.h"

namespace tussel {
namespace {

using namespace kit;

ImageCard& BuildTierCard(SceneObject& root) {
    Ui frame = Ui(root).Size(3 * GRID);
    auto& card = root.Add<ImageCard>();
    frame.Image("rounded", RAISED).Fill();
    card.CardImage = frame.Icon({}, 64);
    return card;
}

TierInformation& BuildTierRow(SceneObject& root) {
    Ui row = Ui(root).Size(64 * GRID, 14 * GRID);
    auto& info = root.Add<TierInformation>();
    Ui panel = row.Panel(PANEL).Fill();
    info.Gradient = panel.Image({}, Color::WHITE.WithAlpha(0.35f)).Dock(Left, 20 * GRID, LIP);
    info.TierIcon = panel.Icon({}, 160).At(Left, 2 * GRID, LIP / 2);
    info.TierName = panel.Heading("", TEXT_HEADING - 12).Width(13 * GRID).At(TopLeft, 10 * GRID, 2 * GRID);
    Ui limit = panel.Counter("trophy", "").Named("TrophyLimit").At(BottomLeft, 11 * GRID, 2 * GRID + LIP);
    info.TrophyLimitObject = limit;
    info.TrophyCount = limit.Caption();

    Ui contents = panel.Column(GRID / 2).At(Left, 23 * GRID, LIP / 2).Align(Left);
    const auto line = [&](std::string title) -> WeakHandle<SceneObject> {
        Ui entry = contents.Row(GRID).Align(Left);
        entry.Label(std::move(title), TEXT_SMALL).Width(6 * GRID).Align(Left);
        return entry.Row(GRID / 2).Object();
    };
    info.CharactersParent = line("HEROES");
    info.WeaponsParent = line("WEAPONS");
    info.HatsParent = line("HATS");
    info.CharacterCardView = info.ItemCardView = BuildTierCard;

    info.Dimmer = row.Image("panel", SHADE).Fill().Named("Dimmer").Object();
    return info;
}

void BuildTiersPage(MenuContext& menu) {
    Ui<TiersPage> page = menu.Page<TiersPage>();
    page.Backdrop();
    Ui safe = page.SafeArea();
    safe.Header("TIERS").Back.OnClick([manager = WeakHandle(menu.Manager)] {
        if (manager->FirstMenu) {
            manager->ChangeMenu(*manager->FirstMenu);
        }
    });
    Ui list = safe.Group("List").Fill({.Top = HEADER_HEIGHT}).ScrollList(2 * GRID);
    // The scroll targets count from the bottom of the content.
    page->ContentParent = list.Content().Pivot(Bottom).Object();
    page->TierView = BuildTierRow;
    Ui<SmoothScrollManager> scroll = list.With<SmoothScrollManager>();
    scroll->View = list;
    scroll->Content = list.Content();
    page->ScrollManager = scroll;
}

void BuildTierUpgradePage(MenuContext& menu) {
    Ui<TierUpgradePage> page = menu.Page<TierUpgradePage>();
    menu.Manager.TierUpgrade = page;
    page.Backdrop(PURPLE, NIGHT);
    Ui safe = page.SafeArea();
    safe.Banner("NEW TIER!", GOLD).At(Top, 0, 5 * GRID);
    Ui stage = safe.Row(6 * GRID).At(Center, 0, GRID);
    page->OldTierImage = stage.Icon({}, 280).Tint(Color::WHITE.WithAlpha(0.7f));
    stage.Icon("arrow_right", 120);
    Ui fresh = stage.Box(440, 440);
    fresh.Rays(900);
    page->NewTierImage = fresh.Icon({}, 440);
    Ui button = safe.Button("CONTINUE", GOLD).At(Bottom, 0, 4 * GRID);
    button.OnClick([manager = WeakHandle(menu.Manager)] {
        if (manager->FirstMenu) {
            manager->ChangeMenu(*manager->FirstMenu);
        }
    });
    page->Button = button;
    page->Celebrate = [icon = WeakHandle<SceneObject>(fresh.Object())] {
        icon->SetLocalScale(0.2f);
        Tweens::Scale(*icon, 1, 0.8f).Eased(Ease::ElasticOut);
        TusselAudio::Play("ui/fanfare");
    };
}

} // namespace

void BuildTierPages(MenuContext& menu) {
    BuildTiersPage(menu);
    BuildTierUpgradePage(menu);
}

} // namespace tussel
