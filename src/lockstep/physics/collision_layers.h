#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tussel {

/// One bit a layer.
using LayerMask = std::int32_t;

/// The named layers that bodies are on, and which of them meet. Meeting is always mutual.
class CollisionLayers {
public:
    static constexpr int CAPACITY = 32;
    static constexpr LayerMask ALL = -1;

    /// Only the low five bits of `layer` count, so a damaged frame cannot lead outside the table.
    static constexpr int Slot(int layer) { return layer & (CAPACITY - 1); }
    static constexpr LayerMask MaskOf(int layer) { return static_cast<LayerMask>(1U << Slot(layer)); }

    /// Gives the new layer's index. Throws std::invalid_argument for a repeated name or one layer too many.
    int Add(std::string name);
    void LetMeet(int layer, int other);

    std::optional<int> Find(std::string_view name) const;
    /// Both throw std::invalid_argument for an unknown name.
    int GetLayerIndex(std::string_view name) const;
    LayerMask GetLayerMask(std::string_view name) const { return MaskOf(GetLayerIndex(name)); }

    /// The layers that `layer` meets: its row of the matrix.
    LayerMask CollisionMask(int layer) const { return m_matrix[Slot(layer)]; }

private:
    std::vector<std::string> m_names;
    std::array<LayerMask, CAPACITY> m_matrix{};
};

} // namespace tussel
