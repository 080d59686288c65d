#pragma once

#include "backend/protocol/values.h"
#include "base/callback_list.h"

#include <set>

namespace tussel {

class TusselApiClient;

/// The notices that ride on the backend's replies. Each waits here until the menus have dealt with it, and is then
/// acknowledged so that the backend stops sending it. What is dealt with but not yet acknowledged survives a restart.
class ServerEvents {
public:
    static constexpr std::string_view PREFS_NAME = "TusselPendingProcessedEvents";
    /// Seconds between a failed acknowledgement and the next.
    static constexpr float COOL_DOWN_TIME = 5;

    /// Raised once the player's tier has been updated.
    CallbackList<int> OnTierProgressEventReceived;
    CallbackList<> OnServerMessageReceived;

    bool HasPendingTierProgress() const { return !m_pendingTierProgressEvents.empty(); }
    void ClearPendingTierProgress();
    /// Takes the oldest message off the queue.
    std::optional<std::string> GetPendingServerMessage();
    void MarkEventProcessed(std::int64_t eventId);

protected:
    void LoadPendingProcessedEvents();
    void HandleServerEvents(TusselApiClient& api, const std::vector<EventInfo>& events);
    void TryFlushProcessedEvents(TusselApiClient& api, float elapsedSeconds);

private:
    struct Message {
        std::int64_t EventId = 0;
        std::string Text;
    };

    void Handle(TusselApiClient& api, const EventInfo& event);
    void QueueMessage(const Message& message);
    void OnAcknowledged(bool success);
    void SavePendingProcessedEvents() const;

    std::set<std::int64_t> m_pendingTierProgressEvents;
    std::vector<Message> m_pendingServerMessages;
    std::set<std::int64_t> m_pendingProcessedEvents;
    /// The batch in flight, if any.
    std::vector<EventInfo> m_sentProcessedEvents;
    float m_coolDownTimeLeft = 0;
};

} // namespace tussel
