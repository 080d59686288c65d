#pragma once

/// Assets to and from JSON. A file holds one asset or a list of them; a lone asset's `Guid` defaults to the file's
/// name.
///
///     { "$type": "SwordSpec", "Guid": "Sword", "Damage": 12.5, "Trail": "SwordTrail" }
///
/// Loading throws JsonError or FileError, naming the file, the asset and the field.

#include "base/files.h"
#include "base/json.h"
#include "lockstep/assets/asset_database.h"

#include <typeindex>

namespace tussel {

class JsonReader;

/// The types that asset files may name.
class AssetTypes {
public:
    struct Type {
        std::string Name;
        std::type_index Class;
        std::unique_ptr<SimAsset> (*Create)();
        void (*Read)(const JsonReader&, SimAsset&);
        Json (*Write)(const SimAsset&);
    };

    /// For an asset with a field list. Defined in lockstep/assets/asset_json.h.
    template <class Asset> void Add(std::string name);

    const Type* Find(std::string_view name) const;
    const Type* Find(const SimAsset& asset) const;

private:
    std::vector<Type> m_types;
};

/// Every .json file under the folders. Assets may link to one another in any order, in circles too.
AssetDatabase LoadAssetFolders(const AssetTypes& types, const std::vector<Path>& folders);

/// From what SaveAssets gives. `source` names it in errors.
AssetDatabase LoadAssets(const AssetTypes& types, const Json& assets, std::string_view source);

/// All the assets as they are now, as one list. Throws JsonError for an asset whose type is not among `types`.
Json SaveAssets(const AssetTypes& types, const AssetDatabase& database);

namespace detail {
/// The database whose assets are being read, if any: links are checked against it.
const AssetDatabase* DatabaseBeingRead();
} // namespace detail

} // namespace tussel
