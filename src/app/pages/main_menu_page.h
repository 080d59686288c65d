#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// One page of the main menu. All pages live as long as the scene; the MainMenuManager shows one at a time.
class MainMenuPage : public Component {
public:
    /// The sidebar is shown beside this page.
    bool IsSideBarMenu = false;

    /// The page has just been activated.
    virtual void OnEnter() {}
    /// The page is about to be deactivated, or the scene about to be left.
    virtual void OnExit() {}
    virtual void SafeAreaChanged() {}
};

} // namespace tussel
