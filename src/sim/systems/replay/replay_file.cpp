/*
 * Converts recorded matches between their stored form and what a session or the content loader
 * takes. Assets pass through the JSON array in DatabaseFile, and whole records are written and
 * read by ReplaySerializer.
 */
#include "sim/systems/replay/replay_file.h"

#include "lockstep/assets/asset_json.h"
#include "lockstep/navigation/sim_map.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/content/sim_content.h"
#include "sim/systems/replay/checksum_file.h"

#include <ostream>

namespace tussel {

LockstepSessionArguments ReplayFile::SessionArguments() const {
    return {.Mode = LockstepMode::Replay,
            .Config = DeterministicConfig,
            .RuntimeConfig = RuntimeConfig::ToByteArray(RuntimeConfig),
            .ReplayProvider = std::make_shared<ReplayInputProvider>(InputHistory)};
}

DatabaseFile DatabaseFile::Of(const AssetDatabase& assets) {
    return {SaveAssets(SimAssetTypes(), assets)};
}

AssetDatabase DatabaseFile::LoadAssets() const {
    // The qualifier is needed: inside the class, the plain name would find this method itself.
    return tussel::LoadAssets(SimAssetTypes(), Database, "Database");
}

template <class Record> void ReplaySerializer<Record>::SaveTo(const Record& record, std::ostream& stream) {
    stream << ToJson(record).Dump();
}

template <class Record> Record ReplaySerializer<Record>::Load(std::string_view text) {
    return FromJson<Record>(Json::Parse(text));
}

// The template's bodies are visible only in this source file, so a further record type needs its
// own line here or it will not link.
template struct ReplaySerializer<ReplayFile>;
template struct ReplaySerializer<ReplayFileWithDatabase>;
template struct ReplaySerializer<DatabaseFile>;
template struct ReplaySerializer<ChecksumFile>;

} // namespace tussel
