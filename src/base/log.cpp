/*
 * Keeps one log state for the process. Write is the path for all entries: under the mutex it
 * counts errors, prints if output is on, then calls the listeners. Subscribing and unsubscribing
 * take the same mutex, while the output switch and the error count are atomics used without it.
 */
#include "base/log.h"

#include "base/callback_list.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

namespace tussel::Log {
namespace {

struct State {
    // Time with milliseconds, then the coloured level padded to 7 characters, then the message.
    State() { Output.set_pattern("%T.%e %^%-7l%$ %v"); }

    // Held while listeners run. Being recursive, it lets a listener log or unsubscribe on the same
    // thread without deadlock.
    std::recursive_mutex Mutex;
    CallbackList<const LogEntry&> Listeners;
    spdlog::logger Output{"tussel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::atomic<bool> OutputEnabled = true;
    std::atomic<int> Errors = 0;
};

/// Never destroyed, so that destructors of statics can still log.
State& TheLog() {
    static State& state = *new State;
    return state;
}

spdlog::level::level_enum OutputLevel(const LogEntry& entry) {
    if (entry.IsError()) {
        return spdlog::level::err;
    }
    return entry.Level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Assert: return "Assert";
    case LogLevel::Exception: return "Exception";
    }
    return "";
}

void Write(LogLevel level, std::string_view message, std::string_view trace) {
    // The entry only views the caller's text, so a listener that keeps it must copy it.
    const LogEntry entry{level, message, trace};
    State& log = TheLog();
    const std::scoped_lock lock(log.Mutex);
    if (entry.IsError()) {
        ++log.Errors;
    }
    if (log.OutputEnabled) {
        // The message is an argument, not the format, so braces in it are printed as they are.
        log.Output.log(OutputLevel(entry), "{}{}{}", message, trace.empty() ? "" : "\n    in ", trace);
    }
    log.Listeners.Invoke(entry);
}

void Exception(const std::exception& exception, std::string_view where) {
    Write(LogLevel::Exception, exception.what(), where);
}

Subscription Subscribe(std::function<void(const LogEntry&)> listener) {
    const std::scoped_lock lock(TheLog().Mutex);
    // Wraps the list's own subscription so that removal happens under the lock, waiting for an
    // entry being delivered on another thread. The shared pointer keeps the closure copyable.
    return Subscription([entry = std::make_shared<Subscription>(TheLog().Listeners.Add(std::move(listener)))] {
        const std::scoped_lock removal(TheLog().Mutex);
        entry->Reset();
    });
}

void SetOutputEnabled(bool enabled) {
    TheLog().OutputEnabled = enabled;
}

bool IsOutputEnabled() {
    return TheLog().OutputEnabled;
}

int ErrorCount() {
    return TheLog().Errors;
}

} // namespace tussel::Log
