#pragma once

#include "base/log.h"

/// The simulation's log. It goes to the process's log unless a sink has been set.
namespace tussel::SimLog {

using Sink = std::function<void(const LogEntry&)>;

/// An empty sink brings the default back.
void SetSink(Sink sink);

void Write(LogLevel level, std::string_view message, std::string_view trace = {});

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    SimLog::Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    SimLog::Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    SimLog::Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// `where` says what was running when the exception was caught.
void Exception(const std::exception& exception, std::string_view where = {});

/// Calls `action`. If it throws, logs the exception and goes on.
template <class Action> void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Exception(exception, where);
    }
}

} // namespace tussel::SimLog
