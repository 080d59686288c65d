/*
 * Builds shader programs from GLSL files and feeds them their properties. Load keeps one Shader
 * for each full name, variant included; on the first request it expands the source, and the
 * constructor compiles that text for both stages and scans it for properties. Use has to come
 * before DrawOverWholeTarget, which draws with whatever program is current.
 */
#include "engine/render/shader.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/render/gpu_geometry.h"
#include "engine/render/property_block.h"
#include "engine/render/texture.h"

#include <fmt/core.h>

#include <array>

namespace tussel {
namespace {

std::string ReadSource(std::string_view file) {
    const std::string text = ReadFile(ContentDirectory() / "shaders" / file);
    std::string source;
    for (const std::string_view line : Split(text, '\n')) {
        // Included names are looked up in the shaders directory itself, wherever the including
        // file lies, and may include further files.
        source += line.starts_with("#include") ? ReadSource(Split(line, '"').at(1)) : std::string(line) + '\n';
    }
    return source;
}

std::string VariantSource(std::string_view name) {
    const auto pieces = Split(name, ':');
    const std::string file = fmt::format("{}.glsl", pieces.front());
    std::string source = ReadSource(file);
    if (pieces.size() == 1) {
        return source;
    }
    const std::string variant = fmt::format("VARIANT_{}", pieces[1]);
    // A define that the source never tests would compile without any effect, so a misspelt variant
    // is caught here. The file must contain the exact text, such as defined(VARIANT_hex).
    if (!Contains(source, fmt::format("defined({})", variant))) {
        throw FileError(fmt::format("{} has no variant \"{}\"", file, pieces[1]));
    }
    return fmt::format("#define {}\n{}", variant, source);
}

std::vector<Shader::Property> DeclaredProperties(std::string_view source) {
    using Kind = Shader::Property::Kind;
    std::vector<Shader::Property> properties;
    for (const std::string_view line : Split(source, '\n')) {
        const auto words = Split(line.substr(0, line.find(';')), ' ');
        // Only plain three-word declarations count: "uniform vec4 _Color;" matches, while a
        // precision qualifier makes a fourth word and hides the property.
        if (words.size() == 3 && words[0] == "uniform" && words[2].starts_with('_')) {
            const Kind kind = words[1] == "float" ? Kind::Float : words[1] == "vec4" ? Kind::Vector : Kind::Texture;
            properties.push_back({std::string(words[2]), kind});
        }
    }
    return properties;
}

} // namespace

Shader& Shader::Load(std::string_view name) {
    static std::map<std::string, Shader, std::less<>> shaders;
    if (const auto found = shaders.find(name); found != shaders.end()) {
        return found->second;
    }
    const std::string key(name);
    // The Shader is built in place, and map nodes do not move, so returned references stay valid
    // as more are loaded. If reading the source throws, nothing is stored.
    return shaders.try_emplace(key, key, VariantSource(name)).first->second;
}

Shader::Shader(const std::string& name, const std::string& source)
    : m_program(name, "#define VERTEX\n#define VARYING out\n" + source,
                "#define FRAGMENT\n#define VARYING in\nout vec4 o_color;\n" + source),
      m_properties(DeclaredProperties(source)) {}

GpuProgram& Shader::Use(const PropertyBlock& values, const PropertyBlock* overrides) {
    m_program.Use();
    int unit = SOURCE_UNIT;
    // Each property is set on every call, falling back to zero or the white pixel, so no value
    // lingers from the program's previous use.
    for (const Property& property : m_properties) {
        const auto* value = overrides ? overrides->Find(property.Name) : nullptr;
        value = value ? value : values.Find(property.Name);
        const Vector4 numbers = value ? value->Numbers : Vector4();
        switch (property.Type) {
        case Property::Kind::Float: m_program.Set(property.Name, numbers.x); break;
        case Property::Kind::Vector: m_program.Set(property.Name, numbers); break;
        case Property::Kind::Texture:
            // Units follow the order of declaration, starting at 1 because SOURCE_UNIT is 0.
            m_program.SetTexture(property.Name, ++unit, value && value->Map ? *value->Map : *Texture::White());
            break;
        }
    }
    return m_program;
}

void DrawOverWholeTarget() {
    static GpuGeometry quad(sizeof(Vector2), {{.Components = 2}});
    if (!quad.IsUploaded()) {
        constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
        quad.Upload(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, INDICES);
    }
    quad.Draw();
}

} // namespace tussel
