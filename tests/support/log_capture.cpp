/*
 * Stores each log entry with its level under a mutex, since entries may come from several threads.
 * The readers all go through Between, which copies the matching messages out under the lock, so
 * callers search their copy without holding it.
 */
#include "support/log_capture.h"

#include "base/text.h"

#include <algorithm>

namespace tussel::test {

// The subscription is the last member, so the mutex, the list and the saved output setting exist
// before the first entry can arrive, and outlive the subscription at the end.
LogCapture::LogCapture()
    : m_subscription(Log::Subscribe([this](const LogEntry& entry) {
          const std::scoped_lock lock(m_mutex);
          m_entries.emplace_back(entry.Level, entry.Message);
      })) {
    Log::SetOutputEnabled(false);
}

LogCapture::~LogCapture() {
    Log::SetOutputEnabled(m_outputWasEnabled);
}

std::vector<std::string> LogCapture::All() const {
    return Between(LogLevel::Info, LogLevel::Exception);
}

std::vector<std::string> LogCapture::Warnings() const {
    return Between(LogLevel::Warning, LogLevel::Warning);
}

std::vector<std::string> LogCapture::Errors() const {
    return Between(LogLevel::Error, LogLevel::Exception);
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(All(), [text](const auto& line) { return Contains(line, text); }));
}

void LogCapture::Clear() {
    const std::scoped_lock lock(m_mutex);
    m_entries.clear();
}

std::vector<std::string> LogCapture::Between(LogLevel lowest, LogLevel highest) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> messages;
    for (const auto& [level, message] : m_entries) {
        if (level >= lowest && level <= highest) {
            messages.push_back(message);
        }
    }
    return messages;
}

} // namespace tussel::test
