/*
 * Keeps assets in a vector sorted by string id, which owns them, and finds them through a table
 * keyed by numeric id that is rebuilt after each addition. The scopes of AssetResolver form a
 * list, linked from the newest to the older ones.
 */
#include "lockstep/assets/asset_database.h"

#include "lockstep/assets/asset_ref.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace tussel {

SimAsset& AssetDatabase::Add(std::string guid, std::unique_ptr<SimAsset> asset) {
    if (guid.empty()) {
        throw std::invalid_argument("an asset needs a string id");
    }
    const std::int32_t id = AssetIdOf(guid);
    if (const SimAsset* other = Find(id)) {
        throw std::invalid_argument(
            other->Guid == guid ? fmt::format("there is already an asset \"{}\"", guid)
                                : fmt::format("\"{}\" has the numeric id of \"{}\": rename one", guid, other->Guid));
    }
    asset->Id = id;
    asset->Guid = std::move(guid);
    SimAsset& added = *asset;
    const auto guidOf = [](const auto& other) { return std::string_view(other->Guid); };
    // The view of the string id and the returned reference point into the asset itself, which
    // stays where it is when its unique_ptr moves.
    m_byGuid.insert(std::ranges::upper_bound(m_byGuid, std::string_view(added.Guid), {}, guidOf), std::move(asset));
    RebuildTable();
    return added;
}

void AssetDatabase::RebuildTable() {
    // Three assets ask for 12 entries and get 16. The empty ones are what ends the search in
    // PlaceOf, and the power of two lets it use a mask.
    m_table.assign(std::bit_ceil(4 * m_byGuid.size()), {});
    for (const auto& asset : m_byGuid) {
        m_table[PlaceOf(asset->Id)] = {asset->Id, asset.get()};
    }
}

AssetResolver::Scope::Scope(const AssetDatabase& database) : m_database(&database), m_older(m_newest) {
    m_newest = this;
}

AssetResolver::Scope::~Scope() {
    // A scope may end while newer ones live, so the link that points to it is searched for rather
    // than taken to be the newest.
    Scope** link = &m_newest;
    while (*link != this) {
        link = &(*link)->m_older;
    }
    *link = m_older;
}

const AssetDatabase& AssetResolver::EmptyDatabase() {
    static const AssetDatabase EMPTY;
    return EMPTY;
}

void detail::ThrowMissingAsset(std::int32_t id) {
    throw std::runtime_error(fmt::format("no asset of the expected type has the id {}", id));
}

void detail::ThrowMissingAsset(std::string_view guid) {
    throw std::runtime_error(fmt::format("no asset of the expected type is called \"{}\"", guid));
}

} // namespace tussel
