#pragma once

#include "engine/render/picture.h"

#include <glm/vec4.hpp>

#include <optional>

namespace tussel {

class RenderTexture;

/// Whole pixels, from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Every mode leaves the target holding colours multiplied by their alpha, so what is drawn into a clear texture can
/// later be laid over something else with `Premultiplied`.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, KeepColor };
enum class CullMode { Off, Back, Front };

struct DrawState {
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Off;
    bool DepthTest = false;
    bool DepthWrite = false;

    bool operator==(const DrawState&) const = default;
};

/// Counted from the start of the frame.
struct DrawCounters {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// The state of the one graphics context. Textures, programs and geometry can be made, changed and destroyed without
/// a context, and they outlive one; only drawing needs `IsAvailable`. Main thread only.
namespace Gpu {

bool IsAvailable();
/// True when there is no graphics card, and every pixel costs processor time.
bool IsSoftware();

/// Where drawing goes from now on, all of it and unclipped. Null is the screen.
void SetTarget(RenderTexture* target);
RenderTexture* Target();
PixelRect TargetRect();

void SetState(const DrawState& state);
void SetScissor(std::optional<PixelRect> clip);
/// Clears the target's depth, and its colour if one is given.
void Clear(std::optional<glm::vec4> color);
Picture ReadPixels();

DrawCounters& Counters();

// For the window.
void Attach();
void Detach();
void BeginFrame(int screenWidth, int screenHeight);
/// Waits until all drawing is done.
void Finish();

} // namespace Gpu

/// Owns one GL object. It reads as empty once its context is gone, which tells the owner to make the object again.
class GpuName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuName(Kind kind) : m_kind(kind) {}
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName() { Reset(); }

    explicit operator bool() const;
    unsigned Get() const { return m_name; }
    unsigned Create();
    void Reset();

private:
    Kind m_kind;
    unsigned m_name = 0;
    int m_context = 0;
};

} // namespace tussel
