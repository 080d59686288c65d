#pragma once

#include "engine/ui/ui_element.h"

#include <optional>

namespace tussel {

class Texture;

enum class ImageFill {
    /// From the left.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from the top.
    Radial,
};

/// A tinted sprite. One with a border is sliced: its corners keep their shape and the rest stretches.
class Image final : public Graphic {
public:
    /// Without one, the rectangle is filled with the tint.
    Sprite Source;
    /// Makes a gradient: the tint at the top, and this at the bottom. It fades with the tint's alpha.
    std::optional<Color> BottomTint;
    /// For icons: shows the sprite as large as fits without distorting it, and nothing while there is none.
    bool KeepAspect = false;
    /// Repeats the sprite from the bottom left.
    bool Tiled = false;
    /// Scales a sliced sprite's border, or a tile. A border that is too large for the rectangle shrinks by itself.
    float DetailScale = 1;
    /// How much is shown, from 0 to 1.
    float FillAmount = 1;
    ImageFill Fill = ImageFill::Horizontal;

    void Draw(UiBatch& batch) override;
};

enum class TextureFit {
    Stretch,
    /// Keeps its shape, as large as fits.
    Contain,
    /// Keeps its shape and fills the rectangle; the rest is cut off.
    Cover,
};

/// Shows a texture as it is now: a camera's target, a blurred backdrop or a video clip. Costs a draw call of its own.
class RawImage final : public Graphic {
public:
    /// Without one, nothing is drawn.
    std::shared_ptr<Texture> Source;
    TextureFit Fit = TextureFit::Stretch;
    /// The corners are not smoothed: lay a frame over them.
    float CornerRadius = 0;

    void Draw(UiBatch& batch) override;
};

} // namespace tussel
