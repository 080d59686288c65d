#include "app/login/reset_to_login.h"

#include "app/pages/main_menu_manager.h"
#include "match/runner/sim_util.h"

namespace tussel {

void MenuUtil::ResetToLoginScreen() {
    if (const auto* menu = MainMenuManager::Instance(); menu && menu->CurrentMenu()) {
        menu->CurrentMenu()->OnExit();
    }
    ApplicationState& state = ApplicationState::Instance();
    // Leaving the match destroys the view itself, by its MatchLoadingRoot.
    state.MatchLoadingView = nullptr;
    state.MainMenuViewToLoad = ApplicationState::MainMenuView::Main;
    state.SceneToLoad.clear();
    SimUtil::LeaveMatchAndReturnToLogin();
}

} // namespace tussel
