/*
 * Arranges the active children of an object in lines, and does so again only when something
 * relevant has changed. Settle first measures the lines and the block they form, then sizes its
 * own rectangle, and at last places the children line by line. Offsets are counted from the top
 * left with y down, and PlaceLine turns them into the y-up space of the rectangle.
 */
#include "engine/ui/row_layout.h"

namespace tussel {

void RowLayout::Settle() {
    if (!HasChanged()) {
        return;
    }
    ++UiCounters::Total().RowLayouts;
    std::vector<std::span<const Item>> lines;
    Vector2 block(0);
    // Without a limit, one line takes all items. With no items the step is zero, but the loop does
    // not run.
    const std::size_t perLine = Flow.PerLine > 0 ? static_cast<std::size_t>(Flow.PerLine) : m_items.size();
    for (std::size_t first = 0; first < m_items.size(); first += perLine) {
        const Vector2 line = Measure(lines.emplace_back(&m_items[first], std::min(perLine, m_items.size() - first)));
        block[Along()] = std::max(block[Along()], line[Along()]);
        block[Across()] += line[Across()] + (first > 0 ? Flow.Spacing : 0);
    }

    const Vector2 padded =
        block + Vector2(Flow.Padding.Left + Flow.Padding.Right, Flow.Padding.Top + Flow.Padding.Bottom);
    // The size is set before the start is worked out, as alignment shares out the space left over.
    // A padded block of 120 in a width of 200, aligned at 0.5, starts 40 further in.
    Area().SetSize({Flow.FitWidth ? padded.x : Area().Width(), Flow.FitHeight ? padded.y : Area().Height()});
    Vector2 start = Vector2(Flow.Padding.Left, Flow.Padding.Top) + (Area().Size() - padded) * AlignFraction();
    for (const std::span<const Item> line : lines) {
        const float thickness = Measure(line)[Across()];
        PlaceLine(line, start, thickness);
        start[Across()] += thickness + Flow.Spacing;
    }
    m_appliedRules = Flow;
    // Recorded after the resize above, so that the layout's own change does not count as a new one
    // next time.
    m_appliedSize = Area().Size();
}

// This also refreshes m_items, so it has to run before the lines are built. Items hold size and
// pivot but not position, so moving a child does not by itself cause a new layout.
bool RowLayout::HasChanged() {
    m_items.swap(m_previousItems);
    m_items.clear();
    for (const auto& child : Owner().Children()) {
        auto* rect = child->IsActive() && !child->IsBeingDestroyed() ? child->Find<RectTransform>() : nullptr;
        if (rect && !rect->ExemptFromRow) {
            m_items.push_back({rect, rect->Size(), rect->Pivot()});
        }
    }
    return m_items != m_previousItems || m_appliedRules != Flow || m_appliedSize != Area().Size();
}

// The line must hold at least one item, or the count of gaps would wrap around. Three items of 50
// with a spacing of 10 measure 170.
Vector2 RowLayout::Measure(std::span<const Item> line) const {
    Vector2 size(0);
    size[Along()] = Flow.Spacing * static_cast<float>(line.size() - 1);
    for (const Item& item : line) {
        size[Along()] += item.Size[Along()];
        size[Across()] = std::max(size[Across()], item.Size[Across()]);
    }
    return size;
}

void RowLayout::PlaceLine(std::span<const Item> line, Vector2 start, float thickness) const {
    const Rect area = Area().LocalRect();
    for (const Item& item : line) {
        RectTransform& child = *item.Child;
        // A child stretched along the line would change size with the row. Pinning it to the top
        // left corner leaves no space between its anchors, so its size delta becomes its full
        // size.
        if (child.AnchorMin()[Along()] != child.AnchorMax()[Along()]) {
            child.SetAnchors({0, 1});
            child.SetSizeDelta(item.Size);
        }
        Vector2 corner = start;
        corner[Across()] += (thickness - item.Size[Across()]) * AlignFraction()[Across()];
        // Flips y: the corner is measured down from the top, and the child's height leads on to
        // its bottom. The pivot's share of the size is then added, because the local position is
        // the pivot's.
        const Vector2 bottomLeft(area.Min.x + corner.x, area.Max().y - corner.y - item.Size.y);
        child.Owner().SetLocalPosition({bottomLeft + item.Size * item.Pivot, child.Owner().LocalPosition().z});
        start[Along()] += item.Size[Along()] + Flow.Spacing;
    }
}

} // namespace tussel
