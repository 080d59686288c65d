/*
 * Makes the menu's empty frame, with its canvases, layers and manager, and the click handlers that
 * switch pages. Pages, popups and shared components are found by type name within their layer, and
 * made when missing.
 */
#include "scenes/menus/menu_context.h"

#include "app/popups/ui_stack_manager.h"
#include "base/type_name.h"
#include "engine/render/camera.h"

namespace tussel {

using namespace kit;

MenuContext::MenuContext(SceneObject& scene)
    : Scene(scene), Canvas(MakeCanvas(scene, "MenuCanvas")), Sidebar(Canvas.Group("Sidebar").Hidden()),
      Manager(scene.AddChild("MainMenuManager").Add<MainMenuManager>()), m_pages(Canvas.Group("Pages")),
      m_popups(Canvas.Group("Popups")), m_shared(Canvas.Group("Shared")) {
    // Members are made in the order the class declares them, so the sidebar's group exists before
    // this one. Moving the pages to index 0 puts them behind the sidebar.
    m_pages.Object().SetSiblingIndex(0);
    MakeCanvas(scene, "BackdropCanvas", 0).Backdrop();
    MakeToast(scene);
    scene.AddChild("UIStackManager").Add<UIStackManager>().Owner().SetSiblingIndex(0);

    Manager.MenuCanvas = Canvas;
    Manager.Sidebar = Sidebar;
    // Made after the layers, so that it lies in front of them.
    Manager.InputBlocker = Canvas.Blocker().Named("InputBlocker").Hidden();
}

std::function<void()> MenuContext::GoTo(MainMenuPage& page) const {
    return [manager = WeakHandle(Manager), target = WeakHandle(page)] { manager->ChangeMenu(*target); };
}

std::function<void()> MenuContext::GoToFirstMenu() const {
    return [manager = WeakHandle(Manager)] {
        // A click does nothing if the manager is gone or no start page is set.
        if (manager && manager->FirstMenu) {
            manager->ChangeMenu(*manager->FirstMenu);
        }
    };
}

// The object's name is the key, so a page's own object must not be renamed, or the next call would
// make a second one.
SceneObject& MenuContext::ObjectFor(const std::type_info& type, Ui<> layer) {
    std::string name = TypeName(type);
    SceneObject* found = layer.Object().FindChild(name);
    return found ? *found : layer.Group(std::move(name)).Object();
}

} // namespace tussel
