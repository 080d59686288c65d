/*
 * Keeps the one graphics context and turns draw state into GL calls. Attach starts a numbered
 * context, BeginFrame aims it at a cleared screen, and SetTarget, SetState and SetScissor then
 * steer drawing until Detach. They share g_context, which remembers the last state so that
 * repeating it costs no GL calls. GpuName stores the number of the context it was made in, and so
 * can tell when its object is gone.
 */
#include "engine/render/gpu.h"

#include "base/text.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace tussel {
namespace {

struct Context {
    /// Zero while there is none.
    int Number = 0;
    bool Software = false;
    PixelRect Screen;
    RenderTexture* Target = nullptr;
    // Empty in a new context, so the first SetState applies every setting. Changing blending,
    // culling or depth past SetState would leave this out of date.
    std::optional<DrawState> State;
    DrawCounters Counters;
};

Context g_context;
// Detach leaves this alone, so a name from an earlier context can't match a later one.
int g_contextsMade = 0;

void Enable(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void ApplyBlend(BlendMode mode) {
    Enable(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
    case BlendMode::Opaque: break;
    case BlendMode::Alpha:
        // Alpha has its own factors to keep the target premultiplied: 0.5 over a clear pixel
        // stores 0.5 * 1 = 0.5, where the colour factors would store 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    // The old colour stays, yet the draw can still write depth.
    case BlendMode::KeepColor: glBlendFunc(GL_ZERO, GL_ONE); break;
    }
}

} // namespace

bool Gpu::IsAvailable() {
    return g_context.Number != 0;
}

bool Gpu::IsSoftware() {
    return g_context.Software;
}

void Gpu::SetTarget(RenderTexture* target) {
    g_context.Target = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    const PixelRect whole = TargetRect();
    glViewport(0, 0, whole.Width, whole.Height);
    SetScissor(std::nullopt);
}

RenderTexture* Gpu::Target() {
    return g_context.Target;
}

PixelRect Gpu::TargetRect() {
    const RenderTexture* target = g_context.Target;
    return target ? PixelRect{0, 0, target->Width(), target->Height()} : g_context.Screen;
}

void Gpu::SetState(const DrawState& state) {
    if (g_context.State == state) {
        return;
    }
    g_context.State = state;
    ApplyBlend(state.Blend);
    Enable(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // GL writes no depth unless it also tests it.
    Enable(GL_DEPTH_TEST, state.DepthTest || state.DepthWrite);
    glDepthFunc(state.DepthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.DepthWrite);
}

void Gpu::SetScissor(std::optional<PixelRect> clip) {
    Enable(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        // GL rejects a negative size and would keep the previous rectangle. A width of -20 becomes
        // 0, which clips everything away.
        glScissor(clip->X, clip->Y, std::max(clip->Width, 0), std::max(clip->Height, 0));
    }
}

void Gpu::Clear(std::optional<glm::vec4> color) {
    // glClear obeys the depth mask, so old depth would survive if the last draw had writing off.
    SetState({.DepthWrite = true});
    if (color) {
        glClearColor(color->x, color->y, color->z, color->w);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Picture Gpu::ReadPixels() {
    const PixelRect whole = TargetRect();
    Picture picture(whole.Width, whole.Height);
    glReadPixels(0, 0, whole.Width, whole.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

DrawCounters& Gpu::Counters() {
    return g_context.Counters;
}

void Gpu::Attach() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    g_context = {.Number = ++g_contextsMade,
                 .Software = Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe")};
    // Left-handed axes: a front face winds clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    // Rows are uploaded without padding; GL's default of 4 would expect a 3-byte row to take 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Gpu::Detach() {
    g_context = {};
}

void Gpu::BeginFrame(int screenWidth, int screenHeight) {
    g_context.Screen = {0, 0, screenWidth, screenHeight};
    g_context.Counters = {};
    // Needs Screen to be set already, as the viewport is taken from it.
    SetTarget(nullptr);
    Clear(glm::vec4(0, 0, 0, 1));
}

void Gpu::Finish() {
    glFinish();
}

GpuName::operator bool() const {
    return m_name != 0 && m_context == g_context.Number;
}

unsigned GpuName::Create() {
    if (!Gpu::IsAvailable()) {
        throw std::logic_error("Drawing needs a window");
    }
    // Must come before m_context changes, or a number left from a lost context would look current
    // and be deleted.
    Reset();
    m_context = g_context.Number;
    switch (m_kind) {
    case Kind::Texture: glGenTextures(1, &m_name); break;
    case Kind::Buffer: glGenBuffers(1, &m_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case Kind::Program: m_name = glCreateProgram(); break;
    }
    return m_name;
}

void GpuName::Reset() {
    // An object of a lost context went with it. Deleting its number now could destroy an unrelated
    // object in the new context.
    if (*this) {
        switch (m_kind) {
        case Kind::Texture: glDeleteTextures(1, &m_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Kind::Program: glDeleteProgram(m_name); break;
        }
    }
    m_name = 0;
}

} // namespace tussel
