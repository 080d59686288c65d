/*
 * Drives the replay kiosk from buttons in the developer menu. StartDashboard makes a Dashboard if
 * there is none, and the other actions work on the current instance. GetReplays builds one row per
 * replay id, a press on a row leads to SelectReplay, and PlaySelectedReplay passes the remembered
 * row's id on. Rows and selection are held weakly, so a destroyed row simply stops being selected.
 */
#include "app/debug/cheat_dashboard.h"

#include "app/debug/cheat_menu_manager.h"
#include "app/kiosk/dashboard.h"
#include "app/kiosk/dashboard_ui.h"
#include "app/kiosk/replay_instance.h"
#include "app/pages/main_menu_manager.h"
#include "app/pages/main_menu_page.h"

namespace tussel {
namespace {

void CloseMenu() {
    if (CheatMenuManager* menu = CheatMenuManager::Instance()) {
        menu->CloseCheatsMenu();
    }
}

} // namespace

void CheatDashboard::CreateDashboard() {
    SceneObject& object = World::Current().Scene().AddChild("Dashboard");
    DashboardUI* ui = nullptr;
    // The screen is optional: without a template the Dashboard is still added, with its Ui left
    // unset.
    if (DashboardTemplate) {
        ui = &object.Instantiate(DashboardTemplate, "DashboardUI");
    }
    auto& dashboard = object.Add<Dashboard>();
    if (ui) {
        dashboard.Ui = *ui;
    }
}

void CheatDashboard::StartDashboard() {
    if (!Dashboard::Instance()) {
        CreateDashboard();
    }
    if (const MainMenuManager* menus = MainMenuManager::Instance()) {
        if (MainMenuPage* page = menus->CurrentMenu()) {
            page->OnExit();
        }
    }
    CloseMenu();
}

void CheatDashboard::SkipReplay() {
    if (Dashboard* dashboard = Dashboard::Instance()) {
        dashboard->LeaveMatch(0);
    }
    CloseMenu();
}

void CheatDashboard::GetReplays() {
    const Dashboard* dashboard = Dashboard::Instance();
    if (!dashboard || !dashboard->GetReplayIds() || !RowParent || !RowTemplate) {
        return;
    }
    RowParent->DestroyChildren();
    m_selected = {};
    int count = 0;
    for (const std::string& id : *dashboard->GetReplayIds()) {
        // The count is compared before it is raised, so 2000 rows are made and the loop ends at id
        // number 2001.
        if (count++ == MAX_REPLAY_INSTANCES) {
            break;
        }
        ReplayInstance& row = RowParent->Instantiate(RowTemplate, "ReplayInstance");
        // The row's callback holds this page weakly, so a press after the page is gone does
        // nothing.
        row.Init(id, [handle = WeakHandle<CheatDashboard>(*this)](ReplayInstance& pressed) {
            if (handle) {
                handle->SelectReplay(pressed);
            }
        });
    }
}

void CheatDashboard::SelectReplay(ReplayInstance& row) {
    if (m_selected) {
        m_selected->Selected(false);
    }
    row.Selected(true);
    m_selected = row;
}

void CheatDashboard::PlaySelectedReplay() {
    Dashboard* dashboard = Dashboard::Instance();
    if (dashboard && m_selected) {
        // The id is handed over before the match is left, so it is already in place when leaving
        // begins.
        dashboard->SetForcedReplayId(m_selected->ID);
        dashboard->LeaveMatch(0);
    }
    CloseMenu();
}

int CheatDashboard::RowCount() const {
    int rows = 0;
    if (RowParent) {
        for (int index = 0; index < RowParent->ChildCount(); ++index) {
            // A row marked for destruction can still be among the children. If 5 old rows are on
            // their way out beside 3 new ones, the result is 3.
            rows += RowParent->Child(index).IsBeingDestroyed() ? 0 : 1;
        }
    }
    return rows;
}

} // namespace tussel
