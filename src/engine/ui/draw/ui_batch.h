#pragma once

#include "engine/render/gpu_geometry.h"
#include "engine/render/gpu_program.h"
#include "engine/scene/color.h"
#include "engine/ui/draw/ui_atlas.h"
#include "engine/ui/ui_context.h"

#include <array>

namespace tussel {

struct UiCorner {
    Vector2 Position;
    Vector2 Source;
    Color Tint;
};

/// Gathers what the graphics of a canvas draw. Fading, greying and clipping travel with the vertices, so only a
/// texture other than the atlas costs another draw call. Positions are local to the current graphic.
class UiBatch {
public:
    UiBatch();

    /// `scaleFactor` is the canvas's: pixels to the unit.
    void Begin(float scaleFactor);
    void SetContext(const UiContext& context);
    float InheritedAlpha() const { return m_context.Alpha; }
    /// Draws what has been gathered, to the current target.
    void Flush();

    /// The region to draw the sprite from, painted finely enough to cover `size`.
    Rect UseSprite(const Sprite& sprite, Vector2 size);
    void UseTexture(const std::shared_ptr<Texture>& texture);

    /// The corners go round the quad.
    void AddQuad(const std::array<UiCorner, 4>& corners);
    void AddRect(const Rect& rect, const Rect& source, Color bottom, Color top);
    /// `growth` thickens the glyph by that many em.
    void AddGlyph(const Glyph& glyph, Vector2 pen, float fontSize, float growth, Color color);

private:
    struct Vertex {
        Vector2 Position;
        Vector2 Source;
        Pixel Tint;
        Vector4 Clip;
        /// The level of a distance field's edge, its steepness (zero for a picture), and how grey to draw.
        Vector3 Style;
    };

    UiAtlas m_atlas;
    GpuProgram m_program;
    GpuGeometry m_geometry;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    /// Null while drawing from the atlas.
    std::shared_ptr<Texture> m_texture;

    UiContext m_context;
    float m_scaleFactor = 1;
    float m_pixelsPerUnit = 1;
    Vector2 m_fieldEdge{0};
};

} // namespace tussel
