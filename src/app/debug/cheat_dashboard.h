#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tussel {

class DashboardUI;
class ReplayInstance;

/// The developer menu's page of the replay kiosk: starts it, skips the replay that plays, and queues a chosen one.
/// Each button is safe while no kiosk runs.
class CheatDashboard final : public Component {
public:
    static constexpr int MAX_REPLAY_INSTANCES = 2000;

    /// Builds the kiosk's screen.
    TemplateOf<DashboardUI> DashboardTemplate;
    TemplateOf<ReplayInstance> RowTemplate;
    WeakHandle<SceneObject> RowParent;

    void CreateDashboard();
    void StartDashboard();
    void SkipReplay();
    void GetReplays();
    void SelectReplay(ReplayInstance& row);
    void PlaySelectedReplay();

    int RowCount() const;

private:
    WeakHandle<ReplayInstance> m_selected;
};

} // namespace tussel
