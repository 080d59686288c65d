#pragma once

#include "engine/render/gpu.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <span>
#include <string>

namespace tussel {

class Texture;

/// A vertex and a fragment shader, compiled when first used. The sources are GLSL ES 3.00 without the version and
/// precision lines; vertex inputs state their `layout(location = N)`.
class GpuProgram {
public:
    GpuProgram(std::string name, std::string vertexSource, std::string fragmentSource);

    /// Throws std::runtime_error with the compiler's message when a source is bad.
    void Use();

    // These act on the program in use. A uniform that it lacks is skipped.
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, glm::vec2 value);
    void Set(std::string_view uniform, glm::vec3 value);
    void Set(std::string_view uniform, glm::vec4 value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const glm::vec4> values);
    /// Units 0 to 6 are free to use.
    void SetTexture(std::string_view uniform, int unit, Texture& texture);

private:
    void Link();
    int Location(std::string_view uniform);

    std::string m_label;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    GpuName m_name{GpuName::Kind::Program};
    std::map<std::string, int, std::less<>> m_locations;
};

} // namespace tussel
