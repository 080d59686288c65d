#pragma once

/// A recorded match, and its stored form: one JSON object a record, keyed by field name.

#include "base/json.h"
#include "lockstep/assets/asset_database.h"
#include "lockstep/session/lockstep_session.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/records/match_enums.h"
#include "sim/systems/trees/formats/tree_serialization_data.h"

#include <iosfwd>

namespace tussel {

/// Enough to play a match again on the content that it was played on.
struct ReplayFile {
    tussel::RuntimeConfig RuntimeConfig;
    LockstepSessionConfig DeterministicConfig;
    std::vector<LockstepTickInputSet> InputHistory;
    /// The last verified tick when the replay was taken.
    int Length = 0;

    /// For a LockstepSession that plays it.
    LockstepSessionArguments SessionArguments() const;
};
TUSSEL_FIELDS(ReplayFile, RuntimeConfig, DeterministicConfig, InputHistory, Length)

/// Every asset of a match, with the values that it had then.
struct DatabaseFile {
    Json Database = Json::Array{};

    static DatabaseFile Of(const AssetDatabase& assets);
    /// For a SimContent. Throws JsonError, naming the asset and the field.
    AssetDatabase LoadAssets() const;
};
TUSSEL_FIELDS(DatabaseFile, Database)

/// The tree that bots of one behaviour run.
struct SerializedTreeOption {
    BotBehavior Behavior{};
    TreeSerializationData Tree;
};
TUSSEL_FIELDS(SerializedTreeOption, Behavior, Tree)

/// A replay that brings its own content, so it still plays after the game's has changed.
struct ReplayFileWithDatabase : ReplayFile {
    /// For a name plate.
    struct PlayerInfo {
        int Number = 0;
        int Level = 0;
        bool IsBot = false;
        std::string Name;
    };

    /// The backend's configuration document, as JSON text.
    std::string GameConfig;
    // Both by name.
    std::string BattleType;
    std::string BotDifficulty;
    tussel::DatabaseFile DatabaseFile;
    /// By battle type.
    std::map<std::string, std::vector<SerializedTreeOption>> SerializedBehaviorTrees;
    std::vector<PlayerInfo> Players;
};
TUSSEL_FIELDS(ReplayFileWithDatabase::PlayerInfo, Number, Level, IsBot, Name)
TUSSEL_DERIVED_FIELDS(ReplayFileWithDatabase, ReplayFile, GameConfig, BattleType, BotDifficulty, DatabaseFile,
                      SerializedBehaviorTrees, Players)

/// For ReplayFile, ReplayFileWithDatabase, DatabaseFile and ChecksumFile. Numbers of 64 bits stay exact.
template <class Record> struct ReplaySerializer {
    static void SaveTo(const Record& record, std::ostream& stream);
    /// Skips members that the record does not have. Throws JsonError, naming the field.
    static Record Load(std::string_view text);
};

} // namespace tussel
