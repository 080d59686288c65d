#pragma once

#include "lockstep/assets/sim_asset.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace tussel {

/// Owns a set of assets, and finds them by either id. Rules look assets up many times a tick, so finding one by its
/// numeric id takes a few instructions. Not thread-safe. Loading is in lockstep/assets/asset_loader.h.
class AssetDatabase {
public:
    /// Throws std::invalid_argument when the string id is empty, or when either id is taken.
    SimAsset& Add(std::string guid, std::unique_ptr<SimAsset> asset);
    template <class Asset> Asset& Add(std::string guid) {
        return static_cast<Asset&>(Add(std::move(guid), std::make_unique<Asset>()));
    }

    /// Null for an unknown id or an asset of another type.
    template <class Asset = SimAsset> Asset* Find(std::int32_t id) const {
        if (m_table.empty()) {
            return nullptr;
        }
        const Entry& entry = m_table[PlaceOf(id)];
        if (entry.KnownType != &typeid(Asset)) {
            if (!dynamic_cast<Asset*>(entry.Asset)) {
                return nullptr;
            }
            entry.KnownType = &typeid(Asset);
        }
        return static_cast<Asset*>(entry.Asset);
    }
    template <class Asset = SimAsset> Asset* Find(std::string_view guid) const {
        Asset* asset = Find<Asset>(AssetIdOf(guid));
        return asset && asset->Guid == guid ? asset : nullptr;
    }

    /// In order of string id.
    template <class Asset = SimAsset> std::vector<Asset*> All() const {
        std::vector<Asset*> found;
        for (const auto& asset : m_byGuid) {
            if (auto* typed = dynamic_cast<Asset*>(asset.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

private:
    struct Entry {
        std::int32_t Id = 0;
        SimAsset* Asset = nullptr;
        /// The type that the asset last proved to have, which saves the next dynamic_cast.
        mutable const std::type_info* KnownType = nullptr;
    };

    /// Where the id is in the table, or else the empty entry where it would go.
    std::size_t PlaceOf(std::int32_t id) const {
        const std::size_t mask = m_table.size() - 1;
        std::size_t place = static_cast<std::size_t>(id) & mask;
        while (m_table[place].Id != id && m_table[place].Id != 0) {
            place = (place + 1) & mask;
        }
        return place;
    }
    void RebuildTable();

    std::vector<std::unique_ptr<SimAsset>> m_byGuid;
    /// A power of two in size, and never more than a quarter full.
    std::vector<Entry> m_table;
};

} // namespace tussel
