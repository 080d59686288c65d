#pragma once

#include "base/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace tussel::test {

/// Collects what is logged during its scope, from any thread, and keeps it off the terminal.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> All() const;
    std::vector<std::string> Warnings() const;
    /// Errors, failed assertions and exceptions.
    std::vector<std::string> Errors() const;
    /// How many messages contain the text.
    int Count(std::string_view text) const;
    void Clear();

private:
    std::vector<std::string> Between(LogLevel lowest, LogLevel highest) const;

    mutable std::mutex m_mutex;
    std::vector<std::pair<LogLevel, std::string>> m_entries;
    bool m_outputWasEnabled = Log::IsOutputEnabled();
    Subscription m_subscription;
};

} // namespace tussel::test
