/*
 * Holds the three sinks, which begin with PrintLine and are swapped together for writers that each
 * carry their own log level.
 */
#include "backend/backend_log.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

void PrintLine(std::string_view message) {
    fmt::print("{}\n", message);
}

NetClient::Log::PrintFn WriterFor(LogLevel level) {
    return [level](std::string_view message) { Log::Write(level, message); };
}

// Initialised before the sinks below, so it may only register the hook; writers installed right
// here would be overwritten.
[[maybe_unused]] const bool connectedAtStartUp = World::RunAfterFirstSceneLoad(EngineLog::InitLogger);

} // namespace

NetClient::Log::PrintFn NetClient::Log::PrintInfo = PrintLine;
NetClient::Log::PrintFn NetClient::Log::PrintWarning = PrintLine;
NetClient::Log::PrintFn NetClient::Log::PrintError = PrintLine;

void EngineLog::InitLogger() {
    NetClient::Log::PrintInfo = WriterFor(LogLevel::Info);
    NetClient::Log::PrintWarning = WriterFor(LogLevel::Warning);
    NetClient::Log::PrintError = WriterFor(LogLevel::Error);
}

} // namespace tussel
