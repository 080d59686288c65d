/*
 * Builds the bit sets that queries read. Rebuild fits a scale to the joined bounds on each axis,
 * marks where every rectangle begins and ends, and spreads the marks only after that. A mark made
 * after its block was spread would show in a single strip.
 */
#include "lockstep/physics/bounds_index.h"

namespace tussel {

BoundsIndex::Scale BoundsIndex::Scale::Spanning(Fixed low, Fixed high) {
    const auto width = static_cast<Bits>((high - low).Raw());
    // A width of 1000 gives 1000 / 64 = 15, which needs 4 bits, and 1000 >> 4 = 62 stays below 64.
    return {low, high, static_cast<int>(std::bit_width(width / STRIP_COUNT))};
}

void BoundsIndex::AxisSets::Mark(Strips strips, Bits bit) {
    Begun[strips.First] |= bit;
    NotEnded[strips.Last] |= bit;
}

void BoundsIndex::AxisSets::Spread() {
    Bits begun = 0;
    Bits notEnded = 0;
    for (std::int64_t up = 0, down = STRIP_COUNT - 1; up < STRIP_COUNT; ++up, --down) {
        begun |= Begun[up];
        Begun[up] = begun;
        notEnded |= NotEnded[down];
        NotEnded[down] = notEnded;
    }
}

void BoundsIndex::Rebuild(std::span<const Bounds2D> rectangles) {
    m_rectangles.assign(rectangles.begin(), rectangles.end());
    // Clearing first makes resize fill every block with zeros, while the vector keeps its memory.
    m_blocks.clear();
    m_blocks.resize((rectangles.size() + BLOCK_SIZE - 1) / BLOCK_SIZE);

    Bounds2D whole = rectangles.empty() ? Bounds2D{} : rectangles.front();
    for (const Bounds2D& rectangle : rectangles) {
        whole = whole.Joined(rectangle);
    }
    m_x = Scale::Spanning(whole.Min.X, whole.Max.X);
    m_y = Scale::Spanning(whole.Min.Y, whole.Max.Y);

    for (std::size_t index = 0; index < rectangles.size(); ++index) {
        const Bounds2D& rectangle = rectangles[index];
        const Bits bit = Bits{1} << (index % BLOCK_SIZE);
        Block& block = m_blocks[index / BLOCK_SIZE];
        block.X.Mark(m_x.StripsOf(rectangle.Min.X, rectangle.Max.X), bit);
        block.Y.Mark(m_y.StripsOf(rectangle.Min.Y, rectangle.Max.Y), bit);
    }
    for (Block& block : m_blocks) {
        block.X.Spread();
        block.Y.Spread();
    }
}

} // namespace tussel
