/*
 * Compiles two shader sources into a GL program and feeds it uniforms. Use links on the first call
 * and again after the context was lost. It must come before Set and SetTexture, which look up the
 * location in this program but write to whichever one GL has in use. Locations are remembered by
 * name until the next link.
 */
#include "engine/render/gpu_program.h"

#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace tussel {
namespace {

constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\n";

std::string InfoLog(GLuint name, decltype(glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line before anything else, so the preamble is the first piece.
    const std::array pieces{PREAMBLE, source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    std::string log = InfoLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

} // namespace

GpuProgram::GpuProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : m_label(std::move(name)), m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)) {}

void GpuProgram::Use() {
    if (!m_name) {
        Link();
    }
    glUseProgram(m_name.Get());
}

void GpuProgram::Link() {
    const GLuint program = m_name.Create();
    // Locations belong to one link; the new program may number its uniforms differently.
    m_locations.clear();
    std::string log = AttachStage(program, GL_VERTEX_SHADER, m_vertexSource);
    log += AttachStage(program, GL_FRAGMENT_SHADER, m_fragmentSource);
    // A stage that failed to compile makes the link fail too, so one check covers both, and the
    // message includes their logs.
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log += InfoLog(program, glGetProgramInfoLog);
        // Leaves the name empty, so the next Use links again.
        m_name.Reset();
        throw std::runtime_error(fmt::format("Shader {}: {}", m_label, log));
    }
}

int GpuProgram::Location(std::string_view uniform) {
    auto known = m_locations.find(uniform);
    if (known == m_locations.end()) {
        const std::string name(uniform);
        // A missing uniform gives -1, which is remembered as well; glUniform calls ignore that
        // location.
        known = m_locations.emplace(name, glGetUniformLocation(m_name.Get(), name.c_str())).first;
    }
    return known->second;
}

void GpuProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void GpuProgram::Set(std::string_view uniform, glm::vec2 value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void GpuProgram::Set(std::string_view uniform, glm::vec3 value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void GpuProgram::Set(std::string_view uniform, glm::vec4 value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GpuProgram::Set(std::string_view uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void GpuProgram::Set(std::string_view uniform, std::span<const glm::vec4> values) {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void GpuProgram::SetTexture(std::string_view uniform, int unit, Texture& texture) {
    texture.Bind(unit);
    glUniform1i(Location(uniform), unit);
}

} // namespace tussel
