/*
 * Takes in the events that replies bring, passes them to the game and reports the finished ones to
 * the backend. A tier change waits until ClearPendingTierProgress, and a message until
 * GetPendingServerMessage hands it out; then MarkEventProcessed records the id as finished.
 * Finished ids are stored in the preferences and sent in batches by TryFlushProcessedEvents, and
 * they are dropped once the backend confirms them. LoadPendingProcessedEvents restores them after
 * a restart, so it should run before events are handled.
 */
#include "backend/server_events.h"

#include "backend/api/tussel_api_client.h"
#include "backend/backend_log.h"
#include "base/text.h"
#include "engine/scene/preferences.h"

#include <fmt/format.h>

#include <algorithm>

namespace tussel {

void ServerEvents::HandleServerEvents(TusselApiClient& api, const std::vector<EventInfo>& events) {
    for (const EventInfo& event : events) {
        // Caught per event, so that one failing listener doesn't keep the rest of the list from
        // being handled.
        try {
            Handle(api, event);
        } catch (const std::exception& failure) {
            NetClient::Log::Error(failure.what());
        }
    }
}

void ServerEvents::Handle(TusselApiClient& api, const EventInfo& event) {
    // The backend may send an event again until it is acknowledged. This check keeps a finished
    // one from reaching the player twice.
    if (m_pendingProcessedEvents.contains(event.eventId)) {
        NetClient::Log::Info(fmt::format("Received already processed event with id {}. Ignoring.", event.eventId));
    } else if (event.type == EventType::Tierprogress) {
        // An event without a value leaves the tier as it is, but still notifies the listeners.
        api.PlayerTier = static_cast<std::int16_t>(event.maybeValue.value_or(api.PlayerTier));
        m_pendingTierProgressEvents.insert(event.eventId);
        NetClient::Log::Info(fmt::format("Tier Progress Event received from server. New tier: {}", api.PlayerTier));
        OnTierProgressEventReceived.Invoke(api.PlayerTier);
    } else if (event.type == EventType::Serverinfo) {
        QueueMessage({event.eventId, event.maybeMessage.value_or("")});
    } else {
        // Nothing here handles other types, so they count as finished at once and get
        // acknowledged.
        MarkEventProcessed(event.eventId);
    }
}

void ServerEvents::QueueMessage(const Message& message) {
    // A message that is sent again before it was read replaces its queued copy and keeps its
    // place.
    const auto queued = std::ranges::find(m_pendingServerMessages, message.EventId, &Message::EventId);
    if (queued != m_pendingServerMessages.end()) {
        *queued = message;
    } else {
        m_pendingServerMessages.push_back(message);
    }
    NetClient::Log::Info("Received message from server: " + message.Text);
    OnServerMessageReceived.Invoke();
}

void ServerEvents::ClearPendingTierProgress() {
    // The exchange empties the member first, so the loop runs over its own copy of the ids.
    for (const std::int64_t eventId : std::exchange(m_pendingTierProgressEvents, {})) {
        MarkEventProcessed(eventId);
    }
}

std::optional<std::string> ServerEvents::GetPendingServerMessage() {
    if (m_pendingServerMessages.empty()) {
        return std::nullopt;
    }
    // A copy, since the erase below would leave a reference pointing at the wrong element or none.
    const Message oldest = m_pendingServerMessages.front();
    MarkEventProcessed(oldest.EventId);
    m_pendingServerMessages.erase(m_pendingServerMessages.begin());
    return oldest.Text;
}

void ServerEvents::MarkEventProcessed(std::int64_t eventId) {
    // Saved at once, so the id survives if the game ends before the acknowledgement.
    m_pendingProcessedEvents.insert(eventId);
    SavePendingProcessedEvents();
}

void ServerEvents::TryFlushProcessedEvents(TusselApiClient& api, float elapsedSeconds) {
    m_coolDownTimeLeft = std::max(m_coolDownTimeLeft - elapsedSeconds, 0.0f);
    // A non-empty m_sentProcessedEvents means that a batch is still under way, so just one is out
    // at a time.
    if (m_coolDownTimeLeft > 0 || !api.LoggedIn() || !m_sentProcessedEvents.empty() ||
        m_pendingProcessedEvents.empty()) {
        return;
    }
    NetClient::Log::Info(fmt::format("Trying to acknowledge {} events.", m_pendingProcessedEvents.size()));
    for (const std::int64_t eventId : m_pendingProcessedEvents) {
        m_sentProcessedEvents.push_back({.eventId = eventId});
    }
    api.AsyncSetEventsSeen(m_sentProcessedEvents, [this](bool success) { OnAcknowledged(success); });
}

void ServerEvents::OnAcknowledged(bool success) {
    // Emptying the batch allows the next flush. After a failure its ids are still in
    // m_pendingProcessedEvents and go out again after the cool-down.
    const std::vector<EventInfo> batch = std::exchange(m_sentProcessedEvents, {});
    if (!success) {
        NetClient::Log::Warning(
            fmt::format("Unable to acknowledge {} events, will retry in {:g} seconds.", batch.size(), COOL_DOWN_TIME));
        m_coolDownTimeLeft = COOL_DOWN_TIME;
        return;
    }
    // Removes just the confirmed ids. Those that finished while the request was under way stay for
    // the next batch.
    for (const EventInfo& event : batch) {
        m_pendingProcessedEvents.erase(event.eventId);
    }
    SavePendingProcessedEvents();
    NetClient::Log::Info(fmt::format("Successfully acknowledged {} events.", batch.size()));
}

void ServerEvents::LoadPendingProcessedEvents() {
    const std::string stored = Preferences::Get(PREFS_NAME);
    if (stored.empty()) {
        return;
    }
    for (const std::string_view piece : Split(stored, ';')) {
        // A piece that isn't a number is logged and skipped, and the other ids still load.
        if (const auto eventId = ParseNumber<std::int64_t>(Trim(piece))) {
            m_pendingProcessedEvents.insert(*eventId);
        } else {
            NetClient::Log::Error(fmt::format("The stored event id \"{}\" is not a number.", piece));
        }
    }
}

void ServerEvents::SavePendingProcessedEvents() const {
    // Ids 12 and 15 are stored as "12;15". An empty set is stored as an empty string, which
    // loading takes as nothing to do.
    Preferences::Set(PREFS_NAME, fmt::format("{}", fmt::join(m_pendingProcessedEvents, ";")));
    Preferences::Save();
}

} // namespace tussel
