#pragma once

#include "base/subscription.h"

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace tussel {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string_view Message;
    std::string_view Trace;

    bool IsError() const { return Level >= LogLevel::Error; }
};

/// The process's one log, written to standard error. Any thread may log.
namespace Log {

/// "Info", "Warning", "Error", "Assert" or "Exception": the level as the error overlay and the uploaded log show it.
std::string_view LevelName(LogLevel level);

void Write(LogLevel level, std::string_view message, std::string_view trace = {});

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// `where` says what was running when the exception was caught, and becomes the entry's trace.
void Exception(const std::exception& exception, std::string_view where = {});

/// Calls `action`. If it throws, logs the exception and goes on.
template <class Action> void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Exception(exception, where);
    }
}

/// The listener runs on the thread that logs, one entry at a time, whether or not the output is on.
Subscription Subscribe(std::function<void(const LogEntry&)> listener);

void SetOutputEnabled(bool enabled);
bool IsOutputEnabled();

/// Errors, failed assertions and exceptions logged since the process started.
int ErrorCount();

} // namespace Log
} // namespace tussel
