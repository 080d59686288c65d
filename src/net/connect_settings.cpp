/*
 * Reads the settings from a JSON file and checks them before a caller gets them, and writes them
 * back in the same dialect.
 */
#include "net/connect_settings.h"

#include "base/json_file.h"

namespace tussel {
namespace {

constexpr int HIGHEST_PORT = 65535;

} // namespace

ConnectSettings ConnectSettings::Load(const Path& path) {
    const Json json = ParseJsonFile(path);
    const JsonReader file(json, JsonDialect::Content, path.native());
    auto settings = ReadJson<ConnectSettings>(file);
    const JsonReader backend = file.Member("Backend");
    backend.Require(!settings.Backend.Host.empty(), "Host", "is missing");
    // Both ends count: 0 and 65535 pass, -1 and 65536 fail. So a backend port written out as -1 is
    // refused, although -1 is the default.
    const auto inRange = [](int port) { return port >= 0 && port <= HIGHEST_PORT; };
    // Absent, it is the transport's usual one.
    backend.Require(!backend.FindMember("Port") || inRange(settings.Backend.Port), "Port", "is out of range");
    file.Require(inRange(settings.Relay.Port), "Relay", "has a port out of range");
    return settings;
}

void ConnectSettings::Save(const Path& path) const {
    WriteFile(path, ToJson(*this, JsonDialect::Content).DumpIndented(), FileAccess::OwnerOnly);
}

} // namespace tussel
