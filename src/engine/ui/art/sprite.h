#pragma once

#include "engine/render/picture.h"
#include "engine/scene/math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tussel {

class Json;

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
    bool operator==(const Insets&) const = default;
};

/// A picture for the user interface, painted on demand at the size at which it is shown. Cheap to copy; empty by
/// default. Needs no GL context.
///
/// Named sprites are the members of the files in content/sprites/. Each is a list of layers (see DrawingBuilder) on
/// 100 by 100 units with an ink outline, or an object: {"Size": [w, h], "Border": [left, bottom, right, top],
/// "Pivot": [x, y], "Outline": width, "Layers": [...]}.
class Sprite {
public:
    /// Colours are multiplied by their alpha.
    using Painter = std::function<Picture(int width, int height)>;

    Sprite() = default;
    /// Throws std::invalid_argument for an unknown name.
    explicit Sprite(std::string_view name);
    /// A picture that code paints, such as a model's portrait. `paint` is called while a canvas is being drawn, once
    /// for each size needed, and may use GL.
    Sprite(std::string name, Vector2 size, Painter paint, Insets border = {}, Vector2 pivot = {0.5f, 0.5f});

    /// The sprites of a file that is not part of the content, and may use those that are. Throws JsonError.
    static std::vector<Sprite> ReadAll(const Json& file, const std::string& fileName);
    static bool Exists(std::string_view name);
    /// Of every sprite in the content, sorted.
    static std::vector<std::string> Names();

    explicit operator bool() const { return m_source != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Tells sprites apart for as long as one copy lives.
    const void* Identity() const { return m_source.get(); }

    // These need a sprite that is not empty.
    const std::string& Name() const { return m_source->Name; }
    /// In canvas units.
    Vector2 Size() const { return m_source->Size; }
    /// What keeps its size when the sprite is stretched. All zero unless the sprite is sliced.
    Insets Border() const { return m_source->Border; }
    /// As a fraction of the size, from the bottom left.
    Vector2 Pivot() const { return m_source->Pivot; }
    Picture Rasterize(int width, int height) const { return m_source->Paint(width, height); }

private:
    struct Source {
        std::string Name;
        Vector2 Size;
        Painter Paint;
        Insets Border;
        Vector2 Pivot;
    };
    std::shared_ptr<const Source> m_source;
};

} // namespace tussel
