#pragma once

#include "lockstep/physics/placed_shape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

namespace tussel {

/// Finds the rectangles that touch a given one, always in the order in which they were listed.
///
/// Each axis is cut into strips, and each strip has two bit sets: the rectangles that have begun by then, and those
/// that have not yet ended. Four look-ups thus sift 64 rectangles, whatever their sizes.
class BoundsIndex {
public:
    /// Allocates only when given more rectangles than ever before.
    void Rebuild(std::span<const Bounds2D> rectangles);

    /// Calls test(index) for the rectangles from `first` on that touch `area`, until one answers true.
    template <class Test> bool Any(const Bounds2D& area, Test&& test, std::size_t first = 0) const {
        const Strips x = m_x.StripsOf(area.Min.X, area.Max.X);
        const Strips y = m_y.StripsOf(area.Min.Y, area.Max.Y);
        Bits wanted = ~Bits{0} << (first % BLOCK_SIZE);
        for (std::size_t block = first / BLOCK_SIZE; block < m_blocks.size(); ++block) {
            Bits found = wanted & m_blocks[block].X.Within(x) & m_blocks[block].Y.Within(y);
            for (; found != 0; found &= found - 1) {
                const std::size_t index = block * BLOCK_SIZE + std::countr_zero(found);
                if (m_rectangles[index].Touches(area) && test(index)) {
                    return true;
                }
            }
            wanted = ~Bits{0};
        }
        return false;
    }

    template <class Visit> void ForEach(const Bounds2D& area, Visit&& visit, std::size_t first = 0) const {
        const auto visitAndGoOn = [&](std::size_t index) {
            visit(index);
            return false;
        };
        Any(area, visitAndGoOn, first);
    }

private:
    using Bits = std::uint64_t;
    static constexpr std::size_t BLOCK_SIZE = 64;
    static constexpr std::int64_t STRIP_COUNT = 64;

    struct Strips {
        std::int64_t First;
        std::int64_t Last;
    };

    struct Scale {
        Fixed Low;
        Fixed High;
        int Shift = 0;

        static Scale Spanning(Fixed low, Fixed high);
        Strips StripsOf(Fixed from, Fixed to) const { return {StripOf(from), StripOf(to)}; }
        std::int64_t StripOf(Fixed value) const {
            return static_cast<Bits>((std::min(std::max(value, Low), High) - Low).Raw()) >> Shift;
        }
    };

    struct AxisSets {
        std::array<Bits, STRIP_COUNT> Begun{};
        std::array<Bits, STRIP_COUNT> NotEnded{};

        void Mark(Strips strips, Bits bit);
        void Spread();
        Bits Within(Strips strips) const { return Begun[strips.Last] & NotEnded[strips.First]; }
    };

    struct Block {
        AxisSets X;
        AxisSets Y;
    };

    std::vector<Bounds2D> m_rectangles;
    std::vector<Block> m_blocks;
    Scale m_x;
    Scale m_y;
};

} // namespace tussel
