#pragma once

#include "app/kiosk/sim_dashboard_client.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

#include <array>
#include <memory>

namespace tussel {

class Label;

/// The kiosk's screen: its messages, the name of the file being played, the error countdown, and a panel of the
/// relay's usage figures for the three environments, which it keeps fresh.
class DashboardUI final : public Component {
public:
    /// Short and long period of users, the same of rooms, and traffic.
    static constexpr int COUNTERS_PER_ENVIRONMENT = 5;
    static constexpr int COUNTER_COUNT = 3 * COUNTERS_PER_ENVIRONMENT;

    WeakHandle<SceneObject> WaitingMessage;
    WeakHandle<Label> WaitingMessageText;
    WeakHandle<SceneObject> LoadingMessage;
    WeakHandle<Label> LoadingMessageText;
    WeakHandle<SceneObject> FileNameContainer;
    WeakHandle<Label> FileName;
    WeakHandle<SceneObject> ErrorPanel;
    WeakHandle<Label> ErrorText;
    WeakHandle<SceneObject> BottomBar;
    /// Development's five, then staging's, then production's.
    std::array<WeakHandle<Label>, COUNTER_COUNT> CounterTexts;

    /// Bytes as "512b", "1.5K", "3M" or "2 G", one decimal at most, halves away from zero; "---" for text that is no
    /// whole number.
    static std::string FormatTraffic(std::string_view text);

    const SimDashboardClient* Client() const { return m_client.get(); }

private:
    void OnWake() override;
    void OnUpdate() override;

    void Redraw();
    void Paint(Color tint);

    std::unique_ptr<SimDashboardClient> m_client;
};

} // namespace tussel
