/*
 * Passes each log entry to one process-wide sink, or to the process's log while that sink is
 * empty.
 */
#include "lockstep/sim_log.h"

namespace tussel::SimLog {
namespace {

// Being a function-local static, the sink is built on first use, before any caller can reach it.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

} // namespace

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Write(LogLevel level, std::string_view message, std::string_view trace) {
    if (const Sink& sink = CurrentSink()) {
        sink({level, message, trace});
    } else {
        Log::Write(level, message, trace);
    }
}

void Exception(const std::exception& exception, std::string_view where) {
    SimLog::Write(LogLevel::Exception, exception.what(), where);
}

} // namespace tussel::SimLog
