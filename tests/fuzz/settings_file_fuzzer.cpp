// Loads the settings file and reads each of its values as every kind that the game asks for. Start it from
// tests/fuzz/corpus/settings_file.

#include "app/state/settings_data.h"
#include "base/bytes.h"
#include "base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    SettingsData settings("unused");
    Json file;
    try {
        settings.LoadJson(AsText({data, size}));
        file = Json::Parse(AsText({data, size}));
    } catch (const JsonError&) {
        return 0;
    }
    for (const JsonMember& member : file.AsObject()) {
        const auto read = [&](const auto& fallback) { settings.Get(member.Name, fallback); };
        read(false);
        read(0);
        read(0.0F);
        read(std::string());
        read(std::vector<std::string>());
    }
    return 0;
}
