#include "app/session/orvane_session.h"

#include "menus/catalog/inventory_helpers.h"
#include "services/telemetry/analytics.h"

namespace tussel {

void OrvaneSession::SendAnalytics(const std::string& eventName, AnalyticsParameters parameters) {
    const OrvaneSession* owner = Instance();
    if (owner && owner->m_analytics) {
        parameters["Trophies"] = std::to_string(InventoryHelpers::GetTotalTrophyCount());
        owner->m_analytics->Log(eventName, parameters);
    }
}

} // namespace tussel
