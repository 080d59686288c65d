#pragma once

/// What a page's builder works with. Pages find one another through it, so they may be built in any order:
///
///     void BuildShopPage(MenuContext& menu) {
///         Ui shop = menu.Page<ShopPage>();
///         shop.SafeArea().Header("SHOP").Back.OnClick(menu.GoTo<MainPage>());
///         shop->Reveal = menu.Page<ChestOpenPage>();
///     }

#include "app/pages/main_menu_manager.h"
#include "app/popups/popup_view.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/ui.h"

namespace tussel {

class MenuContext {
public:
    /// Builds the empty frame of the menu into the scene.
    explicit MenuContext(SceneObject& scene);

    /// The scene's one T. The first call makes it, on an object that is named after the class and fills the screen.
    /// Every page wakes when the scene loads, and is enabled only while it is the current one.
    template <std::derived_from<MainMenuPage> T> kit::Ui<T> Page() const { return FindOrMake<T>(m_pages); }
    /// The same for a popup, in front of the pages and the sidebar.
    template <std::derived_from<PopupView> T> kit::Ui<T> Popup() const { return FindOrMake<T>(m_popups); }
    /// The same for any other component that the scene has once, in front of the popups and always active.
    template <std::derived_from<Component> T> kit::Ui<T> Shared() const { return FindOrMake<T>(m_shared); }

    /// A click that switches to a page.
    template <class T> std::function<void()> GoTo() const { return GoTo(*Page<T>()); }
    std::function<void()> GoTo(MainMenuPage& page) const;
    /// A click that goes back to the menu's start page, whichever page that is when it is clicked.
    std::function<void()> GoToFirstMenu() const;

    /// For objects that are not on the canvas. The backdrop is drawn at camera depth 0, and the canvas at 10.
    SceneObject& Scene;
    kit::Ui<tussel::Canvas> Canvas;
    /// Fills the screen in front of the pages, and is active while a sidebar page is shown.
    kit::Ui<> Sidebar;
    /// Made after the canvas, so that the pages have woken when it puts them away.
    MainMenuManager& Manager;

private:
    template <class T> T& FindOrMake(kit::Ui<> layer) const {
        SceneObject& object = ObjectFor(typeid(T), layer);
        return object.GetOrAdd<T>();
    }
    static SceneObject& ObjectFor(const std::type_info& type, kit::Ui<> layer);

    kit::Ui<> m_pages;
    kit::Ui<> m_popups;
    kit::Ui<> m_shared;
};

} // namespace tussel
