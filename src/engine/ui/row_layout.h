#pragma once

#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_element.h"

namespace tussel {

/// Keeps its active children side by side, in order, however they come, go or change size. It moves them and
/// never resizes them; a child that stretches across the row keeps doing so.
class RowLayout final : public UiElement {
public:
    struct Rules {
        /// Top to bottom instead of left to right.
        bool Vertical = false;
        float Spacing = 0;
        Insets Padding;
        Alignment Align = Alignment::Center;
        /// Above zero, a new line begins after this many children, which makes a grid.
        int PerLine = 0;
        /// Makes this rectangle as wide or as high as what it holds, with the padding.
        bool FitWidth = false;
        bool FitHeight = false;

        bool operator==(const Rules&) const = default;
    };

    Rules Flow;

    /// May be called to have the positions at once.
    void Settle() override;

private:
    struct Item {
        WeakHandle<RectTransform> Child;
        Vector2 Size;
        Vector2 Pivot;

        bool operator==(const Item&) const = default;
    };

    bool HasChanged();
    Vector2 Measure(std::span<const Item> line) const;
    void PlaceLine(std::span<const Item> line, Vector2 start, float thickness) const;
    /// The index of the axis that lines run along, and of the other one.
    int Along() const { return Flow.Vertical ? 1 : 0; }
    int Across() const { return 1 - Along(); }
    /// Measured from the top left, as the layout is.
    Vector2 AlignFraction() const { return {FractionOf(Flow.Align).x, 1 - FractionOf(Flow.Align).y}; }

    std::vector<Item> m_items;
    std::vector<Item> m_previousItems;
    std::optional<Rules> m_appliedRules;
    Vector2 m_appliedSize{0};
};

} // namespace tussel
