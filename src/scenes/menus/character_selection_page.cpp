/*
 * Builds the page where a fighter is picked: a header, two alternative back buttons and a
 * scrolling list six cards wide. The page gets the list's content and the card function, so cards
 * are made later, once per character. This card is smaller than the collection page's but uses the
 * same CharacterCard component.
 */
#include "menus/characters/character_selection_page.h"

#include "menus/characters/character_card.h"
#include "menus/game_modes/game_mode_info_page.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

/// An owned character shows its level and trophies; a locked one the league whose box holds it.
CharacterCard& BuildCharacterCard(SceneObject& root) {
    // Progress, DuplicatesLabel, TrophiesLabel and NotificationCircle stay unset on this card, so
    // CharacterCard can't count on having them.
    Ui card = Ui(root).Size(10 * GRID, 15 * GRID).Panel(RAISED).Fill();
    CharacterCard& character = root.Add<CharacterCard>();
    character.Button = card.Tappable();
    character.Button->Clicked.Listen([&character] { character.OnClick(); });
    card.Image("glow", Color::WHITE.WithAlpha(0.5f)).Fill({6, 96, 6, 6});
    character.CharacterImage = card.Icon("", 184).At(Top, 0, GRID);
    character.Name = card.Label("", TEXT_SMALL).Size(216, 40).At(Bottom, 0, 72 + LIP);

    Ui owned = card.Group("Owned");
    Ui level = owned.Tag("1", PURPLE).At(TopLeft, 12, 12);
    character.Level = level.Caption();
    Ui trophies = owned.Row(8).At(Bottom, 0, GRID);
    trophies.Icon("trophy", 44);
    character.Trophies = trophies.Label("0", TEXT_SMALL);

    Ui locked = card.Image("rounded", INK.WithAlpha(0.6f)).Named("Locked").Fill({LIP, 112, LIP, LIP});
    locked.Icon("lock", 96);
    // Belongs to the card and not to LockedObjects, so switching that list leaves it alone. It
    // shares the bottom strip with the trophies.
    character.UnlockText = card.Label("", TEXT_SMALL).Size(216, 40).At(Bottom, 0, GRID).Tint(TEXT_MUTED);
    Ui soon = card.Image("rounded", INK.WithAlpha(0.6f)).Named("ComingSoon").Fill({LIP, 112, LIP, LIP});
    soon.Label("COMING\nSOON", TEXT_SMALL).Tint(GOLD);

    // None of the three groups starts hidden, so a card needs its state applied before it is
    // shown.
    character.UnlockedObjects = {owned};
    character.LockedObjects = {locked};
    character.ComingSoonObjects = {soon};
    return character;
}

} // namespace

void BuildCharacterSelectionPage(MenuContext& menu) {
    Ui<CharacterSelectionPage> page = menu.Page<CharacterSelectionPage>();
    menu.Manager.CharacterSelection = *page;
    page.Backdrop();
    Ui area = page.SafeArea();
    PageHeader header = area.Header("CHOOSE YOUR FIGHTER");
    page->CloseButtonGameMode = header.Back;
    header.Back.OnClick(menu.GoTo<GameModeInfoPage>());
    // Sits in the corner as a second way back, to the mode selection instead of the mode's info
    // page. It starts hidden, and the page holds both buttons to choose between them.
    Ui training = area.IconButton("arrow_left", RED).Size(TOUCH).At(TopLeft, GRID, GRID).AsBack().Hidden();
    training.OnClick(menu.GoTo<GameModeSelectionPage>());
    page->CloseButtonTraining = training;

    Ui list = area.Well().Fill({GRID * 2, GRID * 2, GRID * 2, HEADER_HEIGHT + GRID}).ScrollList(GRID, 6);
    page->List = list;
    page->ListContent = list.Content();
    page->CardTemplate = BuildCharacterCard;
}

} // namespace tussel
