/*
 * Builds the events page from the links that LoadEventLinks returns, one card for each. A card's
 * EventsButton carries the link's address and id, and the page collects these buttons in load
 * order.
 */
#include "menus/events/events_page.h"
#include "menus/widgets/safe_area_inset.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

using namespace kit;

constexpr float LINK_WIDTH = 30 * GRID;
constexpr float LINK_HEIGHT = 15 * GRID;
constexpr Color LINK_TINTS[] = {PURPLE, BLUE, ORANGE, GREEN};

Ui<EventsButton> BuildLink(Ui<> row, const EventLink& link, Color tint) {
    Ui card = row.Panel(tint).Named(link.Id).Size(LINK_WIDTH, LINK_HEIGHT);
    Ui<EventsButton> button = card.With<EventsButton>();
    button->Url = link.Url;
    button->EventUid = link.Id;
    card.Image("glow", Color::WHITE.WithAlpha(0.35f)).Fill(6);
    card.Icon(link.Picture.empty() ? Art() : Art(link.Picture.c_str()), 8 * GRID).At(Left, 2 * GRID, LIP / 2);
    // It starts 11 grid steps in and is 30 - 13 = 17 wide, so it ends 2 steps short of the card's
    // right edge, in line with the text below.
    card.Heading(link.Title, TEXT_LABEL + 8).Width(LINK_WIDTH - 13 * GRID).At(TopLeft, 11 * GRID, 2 * GRID);
    card.Paragraph(link.Text, TEXT_SMALL).Fill({11 * GRID, 3 * GRID, 2 * GRID, 5 * GRID});
    card.Tappable().OnClick(*button, &EventsButton::OnClick);
    button->Notification = card.Badge("NEW").Hidden();
    return button;
}

} // namespace

void BuildEventsPage(MenuContext& menu) {
    Ui<EventsPage> page = menu.Page<EventsPage>();
    Ui<SafeAreaInset> area = SidebarPageArea(menu, *page);
    area.Group("Header").Dock(Top, HEADER_HEIGHT).Heading("EVENTS").At(Left, 2 * GRID, 4);
    Ui grid = area.Grid(2, 2 * GRID).At(Center, 0, -HEADER_HEIGHT / 2 + LIP);
    int index = 0;
    for (const EventLink& link : LoadEventLinks()) {
        // The tints repeat once they run out: the fifth link has index 4, and 4 % 4 = 0 gives
        // PURPLE again.
        page->EventsButtons.push_back(BuildLink(grid, link, LINK_TINTS[index++ % std::size(LINK_TINTS)]));
    }
}

} // namespace tussel
