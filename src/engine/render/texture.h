#pragma once

#include "base/bytes.h"
#include "engine/render/gpu.h"

#include <memory>

namespace tussel {

enum class TextureFormat {
    Rgba,
    /// One byte a pixel, which a shader reads as `.r`.
    Red,
};

struct TextureOptions {
    TextureFormat Format = TextureFormat::Rgba;
    bool Smooth = true;
    bool Repeat = false;
    bool Mipmaps = false;
    bool Premultiplied = false;
};

/// A picture that shaders can read, with (0, 0) at its bottom left. It keeps its pixels, and hands them to the
/// graphics card when it is first drawn and after each change.
class Texture {
public:
    /// Starts transparent black.
    Texture(int width, int height, TextureOptions options = {});
    explicit Texture(const Picture& picture, TextureOptions options = {});
    virtual ~Texture();

    /// How many textures exist now, of every kind, so that tests can tell when pages leave some behind.
    static int LiveCount();

    /// One opaque white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// True when colours are already multiplied by their alpha, as they are in everything that was drawn.
    virtual bool IsPremultiplied() const { return m_options.Premultiplied; }

    /// `pixels` holds the area's rows, lowest first and tightly packed, in the texture's format.
    void SetPixels(PixelRect area, ByteView pixels);
    /// Takes the picture's size too.
    void SetPixels(const Picture& picture);

    void Bind(int unit);

protected:
    /// The GL texture, made and brought up to date.
    unsigned Prepare();

private:
    int BytesPerPixel() const { return m_options.Format == TextureFormat::Red ? 1 : 4; }

    int m_width;
    int m_height;
    TextureOptions m_options;
    /// Empty until pixels are set.
    Bytes m_pixels;
    bool m_changed = true;
    GpuName m_name{GpuName::Kind::Texture};
};

struct RenderTextureOptions {
    bool Depth = false;
    /// Above 1, edges are smoothed, and the picture can only be read after `ResolveInto` a plain texture.
    int Samples = 1;
};

/// A texture that can be drawn into. It starts transparent black. Cameras bring their own depth buffer, so a camera's
/// target needs none.
class RenderTexture : public Texture {
public:
    /// A side is never less than one pixel.
    RenderTexture(int width, int height, RenderTextureOptions options = {});
    ~RenderTexture() override;

    /// A texture of that size that nobody else holds, with whatever was last drawn into it. Letting go of the pointer
    /// gives it back.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height, RenderTextureOptions options = {});

    bool IsPremultiplied() const override { return true; }

    /// Transparent black when there is no context.
    Picture ReadPixels();
    /// Copies `area` into the same place of a texture of the same size, averaging the samples.
    void ResolveInto(RenderTexture& destination, PixelRect area);

    unsigned Framebuffer();

private:
    void AttachStorage(GpuName& storage, unsigned attachment, unsigned format);

    RenderTextureOptions m_buffers;
    GpuName m_framebuffer{GpuName::Kind::Framebuffer};
    GpuName m_colorSamples{GpuName::Kind::Renderbuffer};
    GpuName m_depth{GpuName::Kind::Renderbuffer};
};

} // namespace tussel
