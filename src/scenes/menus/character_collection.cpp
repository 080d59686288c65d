/*
 * Lays out the page that lists the characters, with a header counting unlocked against total and a
 * scrolling grid below it. The page receives BuildCharacterCard as a function and the grid's
 * content as the place for cards, so no card is made while the page is built. A card holds the
 * parts for its owned, locked and coming-soon states at once, and CharacterCard gets them as three
 * lists to switch between.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/row_layout.h"
#include "menus/characters/character_card.h"
#include "menus/characters/character_collection_page.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

// Three cards with two gaps of one GRID need 3 * 17 + 2 = 53 GRID of width.
constexpr float CARD_WIDTH = 17 * GRID;
constexpr float CARD_HEIGHT = 16 * GRID;
constexpr int COLUMNS = 3;
/// Between the name along the top and the level, bar or unlock text along the bottom.
constexpr Insets PICTURE{GRID, 5 * GRID + GRID / 2, GRID, 3 * GRID};

CharacterCard& BuildCharacterCard(SceneObject& root) {
    // The component goes on the root itself, and its parts are added from back to front: state
    // backgrounds, picture and name, then the details and covers that lie over the picture.
    Ui card = Ui(root).Size(CARD_WIDTH, CARD_HEIGHT);
    CharacterCard& component = root.Add<CharacterCard>();
    component.Button = card.Tappable().OnClick(component, &CharacterCard::OnClick);

    Ui unlocked = card.Panel(RAISED).Named("Unlocked").Fill();
    unlocked.Image("glow", Color::WHITE.WithAlpha(0.45f)).Fill({6, 5 * GRID, 6, 6});
    Ui locked = card.Panel(WELL).Named("Locked").Fill().Hidden();
    Ui soon = card.Panel(WELL).Named("ComingSoon").Fill().Hidden();
    component.CharacterImage = card.Icon({}, 0).Fill(PICTURE);
    component.Name = card.Label("", TEXT_LABEL).Width(CARD_WIDTH - 2 * GRID).At(Top, 0, GRID);

    Ui owned = card.Group("Owned");
    Ui level = owned.Tag("LVL", PURPLE).At(BottomLeft, GRID, 4 * GRID);
    // The number is a label of its own beside the fixed word LVL, so only the digits need to be
    // written to Level.
    level.Object().Get<RowLayout>().Flow.Spacing = 8;
    component.Level = level.Label("0", TEXT_SMALL + 2);
    component.Progress = owned.Bar(PURPLE).Width(CARD_WIDTH - 2 * GRID).At(Bottom, 0, GRID + LIP);
    component.DuplicatesLabel = owned.Icon("bolt", 56).At(BottomLeft, 6, GRID + LIP - 4).Hidden();
    component.TrophiesLabel = owned.Icon("trophy", 56).At(TopRight, GRID, GRID).Hidden();
    component.Trophies = owned.Label("", TEXT_SMALL).At(TopRight, 3 * GRID + 8, GRID + 8);
    // Each state needs two entries, one behind the shared picture and one in front of it. A part
    // left out of its list would stay as it was when the state changes. The card starts out
    // looking unlocked, with the other two states hidden.
    component.UnlockedObjects = {unlocked, owned};

    // In front of the picture, which is grey while the character is locked.
    Ui shadow = card.Group("LockedCover").Hidden();
    shadow.Icon("lock", 88).At(Center, 0, 2 * GRID);
    Ui unlockAt = shadow.Group("UnlockAt").Dock(Bottom, 4 * GRID, GRID / 2);
    unlockAt.Text("UNLOCKS IN", TEXT_SMALL).Tint(TEXT_MUTED).At(Top);
    component.UnlockText = unlockAt.Label("", TEXT_BODY).Width(CARD_WIDTH - 2 * GRID).At(Bottom);
    component.LockedObjects = {locked, shadow};
    Ui banner = card.Banner("COMING SOON", ORANGE).Width(CARD_WIDTH - GRID).At(Bottom, 0, GRID).Hidden();
    component.ComingSoonObjects = {soon, banner};
    component.NotificationCircle = card.Badge("NEW").Hidden();
    return component;
}

} // namespace

void BuildCharacterCollectionPage(MenuContext& menu) {
    Ui<CharacterCollectionPage> page = menu.Page<CharacterCollectionPage>();
    Ui<SafeAreaInset> area = SidebarPageArea(menu, *page);
    Ui header = area.Group("Header").Dock(Top, HEADER_HEIGHT);
    header.Heading("CHARACTERS").At(Left, 2 * GRID, 4);
    Ui counts = header.Counter("people").At(Right, 2 * GRID, 4);
    // The unlocked count is aligned right and the total left, so the two numbers meet at the slash
    // however many digits they have.
    page->UnlockedCharactersCount = counts.Caption().Width(3 * GRID).At(Left, 74, 2).Align(Right);
    page->TotalCharactersCount = counts.Label("/ 0").Width(3 * GRID).At(Right, GRID / 2, 2).Align(Left);
    counts.Caption()->Text = "0";

    Ui<ScrollView> grid = area.Group("Grid").Fill({0, 0, 0, HEADER_HEIGHT}).ScrollList(GRID, COLUMNS);
    grid.Content()->Flow.Align = Top;
    page->ScrollViewArea = grid;
    page->GridLayout = grid.Content();
    // The function must build a complete card on whatever empty root it is given, since it runs
    // once per card.
    page->CardView = BuildCharacterCard;
}

} // namespace tussel
