#pragma once

#include <functional>
#include <string_view>

namespace tussel {

/// The backend client's diagnostics: three sinks that can be replaced, but never cleared. They start as lines on
/// standard output. Main thread only.
namespace NetClient::Log {

using PrintFn = std::function<void(std::string_view message)>;

extern PrintFn PrintInfo;
extern PrintFn PrintWarning;
extern PrintFn PrintError;

inline void Info(std::string_view message) {
    PrintInfo(message);
}
inline void Warning(std::string_view message) {
    PrintWarning(message);
}
inline void Error(std::string_view message) {
    PrintError(message);
}

} // namespace NetClient::Log

namespace EngineLog {

/// Sends the three sinks to the process's log. A world does this by itself once its first scene has loaded; a sink
/// replaced after that keeps its writer.
void InitLogger();

} // namespace EngineLog
} // namespace tussel
