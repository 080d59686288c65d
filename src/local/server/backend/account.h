#pragma once

#include "backend/protocol/endpoints.h"
#include "backend/protocol/messages.h"
#include "base/random.h"
#include "local/server/backend/balance.h"
#include "local/server/backend/database.h"

#include <set>

namespace tussel {

/// Ends a request with a failure status, and undoes all that it has changed.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), Status(status) {}

    int Status;
};

inline void RefuseUnless(bool condition, const char* reason, int status = Protocol::Status::BAD_REQUEST) {
    if (!condition) {
        throw Refusal(status, reason);
    }
}

/// What one request is served with.
struct BackendContext {
    Database& Db;
    const Balance& Rules;
    Random& Chance;
    UtcTime Now;
    bool DebugMode = false;
    bool AllowForceStartMatch = false;
};

inline UtcTime FromUnixMilliseconds(std::int64_t milliseconds) {
    return UtcTime(std::chrono::milliseconds(milliseconds));
}

/// One player's stored state, for the length of one request. It remembers which items change, for the reply.
class Account {
public:
    Account(BackendContext& context, std::int64_t id, std::int64_t sessionId = 0)
        : Context(context), Id(id), SessionId(sessionId) {}

    BackendContext& Context;
    const std::int64_t Id;
    const std::int64_t SessionId;

    User Profile() const;
    std::int64_t TotalTrophies() const;

    std::int64_t Count(ItemType type) const;
    /// Refuses the request if the total would fall below zero. A character, weapon or hat starts unseen.
    void Add(ItemType type, std::int64_t amount);
    void SetSeen(ItemType type, bool seen);
    /// Has the reply state the item's total, changed or not.
    void Mention(ItemType type) { m_mentioned.insert(type); }

    /// Empty for a timer that was never set.
    std::optional<UtcTime> Timer(const char* name) const;
    void SetTimer(const char* name, UtcTime due);

    void AddEvent(EventType type, std::int64_t value);
    /// Has the reply state every item, and every event that is not acknowledged.
    void MentionEverything();

    /// Puts in the totals of the items mentioned and the events not sent before.
    void Complete(ResponseBase& reply);

private:
    std::optional<Item> Find(ItemType type) const;

    std::set<ItemType> m_mentioned;
};

} // namespace tussel
