#pragma once

/// The specs and maps of content/sim/.

#include "lockstep/assets/asset_loader.h"
#include "lockstep/assets/asset_resolver.h"

namespace tussel {

/// Every type that content may name, by class name.
const AssetTypes& SimAssetTypes();

/// A set of assets that is in use for as long as this lives, unless a newer one is.
class SimContent {
public:
    /// Throws, naming the file and the field, when the content is damaged.
    explicit SimContent(const Path& folder = ContentDirectory() / "sim");
    explicit SimContent(AssetDatabase assets) : m_assets(std::move(assets)) {}

    AssetDatabase& Assets() { return m_assets; }

private:
    AssetDatabase m_assets;
    AssetResolver::Scope m_inUse{m_assets};
};

} // namespace tussel
