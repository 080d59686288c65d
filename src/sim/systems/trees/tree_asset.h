#pragma once

#include "sim/systems/trees/tree_source.h"

#include <optional>

namespace tussel {

class TreeTypeRegistry;

/// A stored tree that any number of instances, on any runners, may share: each reads task objects of its own from it.
class TreeAsset {
public:
    explicit TreeAsset(TreeSerializationData data) : m_data(std::move(data)) {}

    const TreeSerializationData& Data() const { return m_data; }
    /// The asset's own copy of the tree, for inspection, read on first use. A failed read throws TreeError.
    TreeSource& Source(const TreeTypeRegistry& types);

private:
    TreeSerializationData m_data;
    std::optional<TreeSource> m_source;
};

} // namespace tussel
