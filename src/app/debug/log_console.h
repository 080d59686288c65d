#pragma once

#include "base/bytes.h"
#include "base/subscription.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace tussel {

struct LogEntry;

namespace services {
class IdentitySessionBase;
} // namespace services

/// The game's own log, kept in memory so that a tester can send it to the publisher with what they saw. It keeps the
/// newest lines up to a size, and takes them from any thread.
class LogConsole {
public:
    static constexpr std::size_t KEPT_BYTES = 256 * 1024;
    static constexpr const char* DESCRIPTION = "Game log";

    /// A line that says how an upload ended, for the tester.
    using Report = std::function<void(const std::string& outcome)>;

    LogConsole();

    /// Every line kept, oldest first, each ending with a line break.
    std::string Text() const;

    /// Posts the kept text, and the screenshot when one was captured (JPEG bytes), as one new upload of the session's
    /// account. The outcome is logged and reported; a session that refuses the upload throws.
    void Upload(const services::IdentitySessionBase& session, const std::optional<Bytes>& screenshotJpeg,
                Report report) const;

private:
    void Receive(const LogEntry& entry);

    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
    std::size_t m_bytes = 0;
    Subscription m_subscription;
};

} // namespace tussel
