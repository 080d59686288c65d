/*
 * Keeps log entries as text lines in memory within a byte limit and posts them on request. The
 * constructor subscribes Receive, which appends and trims; Text joins the lines under the same
 * mutex, and Upload sends that copy and passes the outcome to the caller's report.
 */
#include "app/debug/log_console.h"

#include "base/log.h"
#include "services/telemetry/game_logs.h"

#include <fmt/core.h>

namespace tussel {

// The subscription is the last member, so it is built after the mutex and lines that Receive uses,
// and destroyed before them.
LogConsole::LogConsole() : m_subscription(Log::Subscribe([this](const LogEntry& entry) { Receive(entry); })) {}

void LogConsole::Receive(const LogEntry& entry) {
    std::string line = fmt::format("{:<9} {}\n", Log::LevelName(entry.Level), entry.Message);
    if (!entry.Trace.empty()) {
        line += fmt::format("    in {}\n", entry.Trace);
    }
    const std::scoped_lock lock(m_mutex);
    m_bytes += line.size();
    m_lines.push_back(std::move(line));
    // m_bytes is the sum of the kept lines' sizes. The newest line stays even if it alone is over
    // the limit.
    while (m_bytes > KEPT_BYTES && m_lines.size() > 1) {
        m_bytes -= m_lines.front().size();
        m_lines.pop_front();
    }
}

std::string LogConsole::Text() const {
    const std::scoped_lock lock(m_mutex);
    std::string text;
    text.reserve(m_bytes);
    for (const std::string& line : m_lines) {
        text += line;
    }
    return text;
}

void LogConsole::Upload(const services::IdentitySessionBase& session, const std::optional<Bytes>& screenshotJpeg,
                        Report report) const {
    using services::GameLogs;
    // Text releases the mutex before returning. The callbacks below write to the log, which leads
    // back to Receive, so the mutex must not be held around the post.
    const std::string text = Text();
    std::vector<GameLogs::Item> items;
    items.emplace_back("The game's log", "log.txt", "text/plain", AsBytes(text));
    if (screenshotJpeg) {
        items.emplace_back("Screenshot", "screenshot.jpg", "image/jpeg", *screenshotJpeg);
    }
    // The pending call keeps the service until it has reported.
    const auto logs = std::make_shared<GameLogs>(session);
    logs->Post(
        DESCRIPTION, items,
        [report](std::int64_t id) {
            Log::Info("The game log was stored as {}.", id);
            report(fmt::format("Game log stored as {}", id));
        },
        [report](GameLogs::ErrorCode code, const std::string& message) {
            Log::Warning("The game log was not stored ({}): {}", static_cast<int>(code), message);
            report("Game log not stored: " + message);
        });
}

} // namespace tussel
