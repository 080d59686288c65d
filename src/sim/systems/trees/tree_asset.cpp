#include "sim/systems/trees/tree_asset.h"

#include "sim/systems/trees/formats/tree_readers.h"

#include <algorithm>

namespace tussel {

bool TreeSource::HasUnknownTasks() const {
    return std::ranges::any_of(Tasks, [](const TreeTask* task) {
        return dynamic_cast<const TreeUnknownTask*>(task) || dynamic_cast<const TreeUnknownParentTask*>(task);
    });
}

TreeSource& TreeAsset::Source(const TreeTypeRegistry& types) {
    if (!m_source) {
        TreeReaders(types).Load(m_data, m_source.emplace());
    }
    return *m_source;
}

} // namespace tussel
