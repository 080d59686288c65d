#include "lockstep/assets/asset_database.h"

#include "lockstep/assets/asset_ref.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {

SimAsset& AssetDatabase::Add(std::string guid, std::unique_ptr<SimAsset> asset) {
    if (guid.empty()) {
        throw std::invalid_argument("an asset needs a string id");
    }
    const std::int32_t id = AssetIdOf(guid);
    if (const SimAsset* other = FindAny(id)) {
        throw std::invalid_argument(
            other->Guid == guid ? fmt::format("there is already an asset \"{}\"", guid)
                                : fmt::format("\"{}\" has the numeric id of \"{}\": rename one", guid, other->Guid));
    }
    asset->Id = id;
    asset->Guid = std::move(guid);
    m_byGuid.insert(std::ranges::upper_bound(m_byGuid, asset->Guid, {}, &SimAsset::Guid), asset.get());
    return *(m_byId[id] = std::move(asset));
}

SimAsset* AssetDatabase::FindAny(std::int32_t id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second.get();
}

SimAsset* AssetDatabase::FindAny(std::string_view guid) const {
    SimAsset* asset = FindAny(AssetIdOf(guid));
    return asset && asset->Guid == guid ? asset : nullptr;
}

AssetResolver::Scope::Scope(const AssetDatabase& database) : m_database(&database), m_older(m_newest) {
    m_newest = this;
}

AssetResolver::Scope::~Scope() {
    Scope** link = &m_newest;
    while (*link != this) {
        link = &(*link)->m_older;
    }
    *link = m_older;
}

const AssetDatabase& AssetResolver::Database() {
    static const AssetDatabase EMPTY;
    return m_newest ? *m_newest->m_database : EMPTY;
}

void detail::ThrowMissingAsset(std::int32_t id) {
    throw std::runtime_error(fmt::format("no asset of the expected type has the id {}", id));
}

void detail::ThrowMissingAsset(std::string_view guid) {
    throw std::runtime_error(fmt::format("no asset of the expected type is called \"{}\"", guid));
}

} // namespace tussel
