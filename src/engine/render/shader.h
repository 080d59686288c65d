#pragma once

#include "engine/render/gpu_program.h"

#include <vector>

namespace tussel {

class PropertyBlock;

/// A program from content/shaders/NAME.glsl. The file is compiled twice, with VERTEX and with FRAGMENT defined, and may
/// `#include "other.glsl"`. Uniforms whose names start with an underscore are its properties.
class Shader {
public:
    /// The texture unit of the picture that a blit reads. Properties take the ones after it.
    static constexpr int SOURCE_UNIT = 0;

    struct Property {
        enum class Kind { Float, Vector, Texture };
        std::string Name;
        Kind Type;
    };

    /// "floor:hex" is floor.glsl with VARIANT_hex defined. Throws FileError. Shaders are kept for good.
    static Shader& Load(std::string_view name);

    Shader(const std::string& name, const std::string& source);

    const std::vector<Property>& Properties() const { return m_properties; }
    /// Makes it the program in use and sets every property, from `overrides` where that has a value.
    GpuProgram& Use(const PropertyBlock& values, const PropertyBlock* overrides = nullptr);

private:
    GpuProgram m_program;
    std::vector<Property> m_properties;
};

/// Covers the target with the program in use, which includes screen.glsl.
void DrawOverWholeTarget();

} // namespace tussel
