#pragma once

#include "engine/ui/art/vector_art.h"

#include <functional>
#include <string_view>

namespace tussel::art {

/// Builds a picture from one line of text a layer: its figures, then its options and colours in any order.
///
///     "circle 50 50 40 - box 44 20 12 60 4 #FDE047 #F59E0B edge 3"
///
/// Figures; one that follows `-` is cut out, one that follows `&` keeps what they share, any other is added:
///     circle X Y R          ellipse X Y RX RY        box LEFT TOP WIDTH HEIGHT CORNER
///     poly X Y X Y ...      line WIDTH X Y X Y ...   curve WIDTH X Y (CX CY X Y)...    blob X Y (CX CY X Y)...
///     star X Y OUTER INNER POINTS                    arc WIDTH X Y R FROM TO (degrees, clockwise from the top)
/// Colours: #RRGGBB, #RRGGBBAA or `ink`; a second one makes a downward gradient. White if there is none.
/// Options:
///     grow R (also rounds corners)    hollow WIDTH    soft WIDTH    edge WIDTH (an ink line around this layer)
///     mirror (the left half)    repeat N (what is at the top)    turn DEGREES    about X Y (else the middle)
///     inside (only on earlier paint)    erase    bare (left out of the picture's outline)
/// The line "use NAME LEFT TOP SCALE" paints another picture. Pairs of colours after it swap the first for the second.
class DrawingBuilder {
public:
    using Lookup = std::function<const Drawing&(std::string_view name)>;

    /// `outline` is the width of the ink line around the whole picture.
    DrawingBuilder(Vector2 size, float outline, Lookup lookup)
        : m_drawing{size}, m_outline(outline), m_lookup(std::move(lookup)) {}

    /// Throws std::invalid_argument, saying what is wrong with the line.
    void Add(std::string_view line);
    const Drawing& Result() const { return m_drawing; }

private:
    void Borrow(std::string_view arguments);

    Drawing m_drawing;
    float m_outline;
    /// Outlines go beneath the layers from this index on, and over borrowed pictures before it.
    std::size_t m_outlineIndex = 0;
    int m_sheet = 0;
    Lookup m_lookup;
};

} // namespace tussel::art
