/*
 * Lays out text when it is needed and draws its glyphs through the batch. Layout keeps the last
 * result with the inputs that led to it, and Settle and Draw both go through it. Settle fits the
 * rectangle to the text, which changes the box and so makes the next Layout set the text again.
 */
#include "engine/ui/label.h"

#include "engine/ui/draw/ui_batch.h"

namespace tussel {

// The adjusted copy of the format is what gets compared and stored, so switching a fit flag can
// set the text anew. The returned reference lasts only until the text is set again.
const TextLayout& Label::Layout() const {
    TextFormat format = Format;
    format.Wrap &= !FitWidth;
    if (FitWidth || FitHeight) {
        format.MinSize.reset();
    }
    if (!m_setting || m_setting->Text != Text || m_setting->Format != format || m_setting->Box != Area().Size()) {
        ++UiCounters::Total().TextLayouts;
        m_setting = Setting{Text, format, Area().Size(), LayOutText(Text, format, Area().Size())};
    }
    return m_setting->Layout;
}

void Label::Settle() {
    if (FitWidth) {
        Area().SetWidth(std::ceil(Layout().Extent.x));
    }
    if (FitHeight) {
        Area().SetHeight(std::ceil(Layout().Extent.y));
    }
}

void Label::Draw(UiBatch& batch) {
    if (Area().Width() < 0 || Area().Height() < 0) {
        return;
    }
    const TextLayout& layout = Layout();
    const Vector2 corner = Area().LocalRect().Min;
    // Every outline goes beneath every letter. Outlines overlap, so they have to fade faster to look even.
    const Color outline = OutlineColor.WithAlpha(OutlineColor.A * Tint.A * Tint.A * batch.InheritedAlpha());
    // AddQuad applies the inherited alpha a second time. With the tint and the inherited alpha
    // both at 0.5, the outline ends at 0.0625 of its own alpha.
    const auto drawOutline = [&](float drop) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            batch.AddGlyph(*glyph.Shape, corner + glyph.Pen - Vector2(0, drop), layout.FontSize, OutlineWidth, outline);
        }
    };
    if (ShadowDrop > 0) {
        drawOutline(ShadowDrop * layout.FontSize);
    }
    if (OutlineWidth > 0) {
        drawOutline(0);
    }
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        // A glyph with its own tint replaces the label's colour but still fades with it.
        const Color color = glyph.Tint ? glyph.Tint->WithAlpha(glyph.Tint->A * Tint.A) : Tint;
        batch.AddGlyph(*glyph.Shape, corner + glyph.Pen, layout.FontSize, 0, color);
    }
}

} // namespace tussel
