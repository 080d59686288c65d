/*
 * Stores a link as the string id of its target, and registers asset types as sets of functions, so
 * that code which knows only SimAsset can create, read and write them.
 */
#pragma once

/// What it takes to register an asset type: the JSON forms of links, Fixed and vectors. Include this from .cpp files
/// only.

#include "lockstep/assets/asset_loader.h"
#include "lockstep/assets/asset_ref.h"
#include "lockstep/math/fixed_json.h"

namespace tussel {

template <class T> struct JsonCodec<AssetLink<T>> {
    static constexpr bool TAKES_NULL = true;

    static void Read(const JsonReader& reader, AssetLink<T>& link) {
        link.Guid = reader.Value().IsNull() ? std::string() : reader.String();
        // Null unless a loader is reading fields on this thread; any id is then accepted
        // unchecked.
        const AssetDatabase* database = detail::DatabaseBeingRead();
        if (database && !link.IsEmpty() && !database->Find<T>(link.Guid)) {
            reader.Fail('"' + link.Guid +
                        (database->Find(link.Guid) ? "\" is an asset of another type" : "\" is not a known asset"));
        }
    }
    static Json Write(const AssetLink<T>& link, JsonDialect) { return link.Guid; }
};

template <class Asset> void AssetTypes::Add(std::string name) {
    // The casts are unchecked, so an entry's functions must only be given assets of its own class,
    // such as those that its own creating function made.
    m_types.push_back({
        std::move(name),
        typeid(Asset),
        []() -> std::unique_ptr<SimAsset> { return std::make_unique<Asset>(); },
        [](const JsonReader& reader, SimAsset& asset) { ReadJson(reader, static_cast<Asset&>(asset)); },
        [](const SimAsset& asset) { return ToJson(static_cast<const Asset&>(asset), JsonDialect::Content); },
    });
}

} // namespace tussel
