#pragma once

#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_element.h"

namespace tussel {

/// Text in a rectangle, sharp at any size. It is set again only when its text, format or size has changed.
class Label final : public Graphic {
public:
    /// UTF-8, with line breaks and tags (see TextFormat).
    std::string Text;
    TextFormat Format;
    /// In em, up to about 0.17.
    float OutlineWidth = 0;
    /// How far below the text the outline is repeated, in em.
    float ShadowDrop = 0;
    Color OutlineColor = Color::BLACK;
    /// Makes the rectangle as wide or as high as the text, for rows and scroll views.
    bool FitWidth = false;
    bool FitHeight = false;

    Label() { BlocksTouches = false; }

    const TextLayout& Layout() const;
    /// What the text covers, relative to the pivot.
    Rect TextRect() const { return {Area().LocalRect().Min + Layout().Corner, Layout().Extent}; }

    void Settle() override;
    void Draw(UiBatch& batch) override;

private:
    struct Setting {
        std::string Text;
        TextFormat Format;
        Vector2 Box;
        TextLayout Layout;
    };

    mutable std::optional<Setting> m_setting;
};

} // namespace tussel
