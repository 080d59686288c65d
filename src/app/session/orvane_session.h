#pragma once

#include "engine/scene/singleton.h"

#include <map>

namespace tussel {

namespace services {
class Analytics;
class Session;
} // namespace services

using AnalyticsParameters = std::map<std::string, std::string>;

/// Owns the connection to the publisher's services for as long as the game runs.
class OrvaneSession final : public Singleton<OrvaneSession> {
public:
    /// Adds the player's "Trophies". Until the session has opened, events are dropped without a word.
    static void SendAnalytics(const std::string& eventName, AnalyticsParameters parameters = {});

    /// Null before the first attempt to open one.
    services::Session* Session() const { return m_session.get(); }

private:
    std::shared_ptr<services::Session> m_session;
    std::shared_ptr<services::Analytics> m_analytics;
};

} // namespace tussel
