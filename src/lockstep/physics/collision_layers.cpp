/*
 * Numbers layers by their place in the list of names, which never shrinks, so an index stays valid
 * once given. Each layer's row of the matrix is a mask of the layers it meets.
 */
#include "lockstep/physics/collision_layers.h"

#include <algorithm>
#include <stdexcept>

namespace tussel {

int CollisionLayers::Add(std::string name) {
    if (Find(name)) {
        throw std::invalid_argument("the layer \"" + name + "\" is listed twice");
    }
    if (m_names.size() == CAPACITY) {
        throw std::invalid_argument("there is no room for the layer \"" + name + "\"");
    }
    m_names.push_back(std::move(name));
    return static_cast<int>(m_names.size()) - 1;
}

// Sets both rows to keep the matrix symmetric: for layers 0 and 3, row 0 gains 8 and row 3 gains
// 1.
void CollisionLayers::LetMeet(int layer, int other) {
    m_matrix[Slot(layer)] |= MaskOf(other);
    m_matrix[Slot(other)] |= MaskOf(layer);
}

std::optional<int> CollisionLayers::Find(std::string_view name) const {
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    if (found == m_names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - m_names.begin());
}

int CollisionLayers::GetLayerIndex(std::string_view name) const {
    if (const auto index = Find(name)) {
        return *index;
    }
    throw std::invalid_argument("there is no layer \"" + std::string(name) + "\"");
}

} // namespace tussel
