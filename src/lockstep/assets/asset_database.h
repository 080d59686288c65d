#pragma once

#include "lockstep/assets/sim_asset.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tussel {

/// Owns a set of assets, and finds them by either id. Loading is in lockstep/assets/asset_loader.h.
class AssetDatabase {
public:
    /// Throws std::invalid_argument when the string id is empty, or when either id is taken.
    SimAsset& Add(std::string guid, std::unique_ptr<SimAsset> asset);
    template <class Asset> Asset& Add(std::string guid) {
        return static_cast<Asset&>(Add(std::move(guid), std::make_unique<Asset>()));
    }

    /// Null for an unknown id or an asset of another type.
    template <class Asset = SimAsset> Asset* Find(std::int32_t id) const { return dynamic_cast<Asset*>(FindAny(id)); }
    template <class Asset = SimAsset> Asset* Find(std::string_view guid) const {
        return dynamic_cast<Asset*>(FindAny(guid));
    }

    /// In order of string id.
    template <class Asset = SimAsset> std::vector<Asset*> All() const {
        std::vector<Asset*> found;
        for (SimAsset* asset : m_byGuid) {
            if (auto* typed = dynamic_cast<Asset*>(asset)) {
                found.push_back(typed);
            }
        }
        return found;
    }

private:
    SimAsset* FindAny(std::int32_t id) const;
    SimAsset* FindAny(std::string_view guid) const;

    std::unordered_map<std::int32_t, std::unique_ptr<SimAsset>> m_byId;
    std::vector<SimAsset*> m_byGuid;
};

} // namespace tussel
