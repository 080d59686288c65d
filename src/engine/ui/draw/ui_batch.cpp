/*
 * Gathers quads as vertices in screen pixels and draws them together. After Begin, SetContext
 * fixes the transform, clip, alpha and greyness of the quads that follow, UseSprite or UseTexture
 * picks what they are drawn from, and the Add methods append four vertices each. Flush turns the
 * gathered vertices into one draw call. It also runs by itself when the texture changes and when
 * the atlas is about to reset, because the waiting vertices depend on both. The caller has to
 * flush once more at the end, or the last quads never reach the target.
 */
#include "engine/ui/draw/ui_batch.h"

#include "engine/input/screen.h"
#include "engine/render/texture.h"

#include <cmath>

namespace tussel {
namespace {

// Positions arrive in pixels and become -1 to 1 here. vInside holds the distances to the four
// sides of the clip rectangle, so one that turns negative marks a fragment outside it. The
// steepness counts screen pixels, and targetScale converts it for a target of another height.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 clip;
layout(location = 4) in vec3 style;
uniform vec2 screenSize;
uniform float targetScale;
out vec2 vSource;
out vec4 vTint;
out vec4 vInside;
flat out vec3 vStyle;

void main() {
    vSource = source;
    vTint = tint;
    vInside = vec4(position - clip.xy, clip.zw - position);
    vStyle = vec3(style.x, style.y * targetScale, style.z);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A picture with straight alpha is premultiplied first; for the others the factor is 1. In a
// distance field, alpha is the distance: with the edge at 0.5 and a steepness of 10, 0.45 gives no
// coverage, 0.5 gives half and 0.55 gives full.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform float premultiplied;
in vec2 vSource;
in vec4 vTint;
in vec4 vInside;
flat in vec3 vStyle;
out vec4 result;

void main() {
    vec4 color = texture(picture, vSource);
    color.rgb *= max(color.a, premultiplied);
    color = vStyle.y > 0.0 ? vec4(clamp((color.a - vStyle.x) * vStyle.y + 0.5, 0.0, 1.0)) : color;
    color *= vTint;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.25, 0.5, 0.1))), vStyle.z);
    vec2 inside = min(vInside.xy, vInside.zw);
    result = color * step(0.0, min(inside.x, inside.y));
})";

/// A graphic that is scaled by less than this, as in a bounce, keeps the sprite that it has at rest.
constexpr float TOLERATED_ZOOM = 1.3f;

// Scales the colour by the alpha to suit premultiplied blending. Full red at alpha 0.5 and fade
// 0.5 has an alpha of 63.75, so red and alpha both become 64. `fade` is not clamped and has to lie
// within 0 to 1.
Pixel Premultiply(Color color, float fade) {
    const float alpha = Clamp01(color.A) * fade * 255;
    const auto byte = [alpha](float part) { return static_cast<std::uint8_t>(std::lround(Clamp01(part) * alpha)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(1)};
}

} // namespace

// The callback holds `this`, so the batch must stay at one address. The attributes follow the
// order of the shader's locations 0 to 4, and the two have to change together.
UiBatch::UiBatch()
    : m_atlas([this] { Flush(); }), m_program("interface", VERTEX_SHADER, FRAGMENT_SHADER),
      m_geometry(sizeof(Vertex), {{2, offsetof(Vertex, Position)},
                                  {2, offsetof(Vertex, Source)},
                                  {4, offsetof(Vertex, Tint), VertexAttribute::Kind::UnitByte},
                                  {4, offsetof(Vertex, Clip)},
                                  {3, offsetof(Vertex, Style)}}) {}

void UiBatch::Begin(float scaleFactor) {
    m_scaleFactor = scaleFactor;
    m_vertices.clear();
    m_atlas.Prepare();
}

void UiBatch::SetContext(const UiContext& context) {
    m_context = context;
    m_pixelsPerUnit = context.ToScreen.Scale();
}

void UiBatch::Flush() {
    if (m_vertices.empty()) {
        return;
    }
    const std::size_t indexCount = m_vertices.size() / 4 * 6;
    // The index pattern is the same for any quads, so the list is kept between flushes and only
    // grows. With 12 indices there already, it goes on at vertex 8. The upload then takes just the
    // part that this batch needs.
    for (auto first = static_cast<std::uint32_t>(m_indices.size() / 6 * 4); first < m_vertices.size(); first += 4) {
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    m_geometry.Upload(m_vertices, std::span(m_indices).first(indexCount));
    m_vertices.clear();

    Gpu::SetState({.Blend = BlendMode::Premultiplied});
    m_program.Use();
    m_program.Set("screenSize", Screen::Size());
    m_program.Set("targetScale", static_cast<float>(Gpu::TargetRect().Height) / Screen::Size().y);
    m_program.Set("premultiplied", !m_texture || m_texture->IsPremultiplied() ? 1.0f : 0.0f);
    if (m_texture) {
        m_texture->Bind(0);
    } else {
        m_atlas.Bind();
    }
    m_geometry.Draw();
}

Rect UiBatch::UseSprite(const Sprite& sprite, Vector2 size) {
    UseTexture(nullptr);
    // With a scale factor of 2 the limit is 2.6: a graphic at 2.5 pixels per unit is still painted
    // for 2, while one at 3 is painted for 3. A shrunken graphic also keeps the canvas's scale.
    const float pixelsPerUnit = m_pixelsPerUnit > m_scaleFactor * TOLERATED_ZOOM ? m_pixelsPerUnit : m_scaleFactor;
    return m_atlas.RegionOf(sprite, size * pixelsPerUnit);
}

// Flushing comes before the switch, since Flush binds whatever m_texture holds. The field edge
// goes back to zero so that the next quads are drawn as pictures.
void UiBatch::UseTexture(const std::shared_ptr<Texture>& texture) {
    if (texture != m_texture) {
        Flush();
        m_texture = texture;
    }
    m_fieldEdge = Vector2(0);
}

// The context is written into the vertices here, so a later SetContext leaves quads already added
// as they were.
void UiBatch::AddQuad(const std::array<UiCorner, 4>& corners) {
    const Vector4 clip(m_context.Clip.Min, m_context.Clip.Max());
    const Vector3 style(m_fieldEdge, m_context.Grayscale ? 1 : 0);
    for (const UiCorner& corner : corners) {
        m_vertices.push_back({m_context.ToScreen.Apply(corner.Position), corner.Source,
                              Premultiply(corner.Tint, m_context.Alpha), clip, style});
    }
}

void UiBatch::AddRect(const Rect& rect, const Rect& source, Color bottom, Color top) {
    const Vector2 max = rect.Max();
    const Vector2 sourceMax = source.Max();
    AddQuad({{{rect.Min, source.Min, bottom},
              {{max.x, rect.Min.y}, {sourceMax.x, source.Min.y}, bottom},
              {max, sourceMax, top},
              {{rect.Min.x, max.y}, {source.Min.x, sourceMax.y}, top}}});
}

void UiBatch::AddGlyph(const Glyph& glyph, Vector2 pen, float fontSize, float growth, Color color) {
    constexpr float FIELD_SPAN = 2 * GlyphField::REACH;
    if (glyph.IsBlank) {
        return;
    }
    UseTexture(nullptr);
    const UiAtlas::GlyphPlace& place = m_atlas.PlaceOf(glyph);
    // The edge stays half a pixel short of where the field ends, or the whole quad would show.
    const float steepness = std::max(FIELD_SPAN * fontSize * m_pixelsPerUnit, 1.0f);
    // Growth lowers the edge, converted from em to the field's own range. At a steepness of 20 the
    // lowest edge is 0.025, where an empty field gives (0 - 0.025) * 20 + 0.5 = 0. This has to
    // follow UseTexture, which clears the edge.
    m_fieldEdge = {std::max(0.5f - growth / FIELD_SPAN, 0.5f / steepness), steepness};
    AddRect({pen + place.Quad.Min * fontSize, place.Quad.Size * fontSize}, place.Region, color, color);
}

} // namespace tussel
