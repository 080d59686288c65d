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
    backend.Require(settings.Backend.Port <= HIGHEST_PORT, "Port", "is out of range");
    file.Require(settings.Relay.Port >= 0 && settings.Relay.Port <= HIGHEST_PORT, "Relay", "has a port out of range");
    return settings;
}

void ConnectSettings::Save(const Path& path) const {
    WriteFile(path, ToJson(*this, JsonDialect::Content).DumpIndented(), FileAccess::OwnerOnly);
}

} // namespace tussel
