/*
 * Keeps pixels in memory, uploads them lazily, and manages textures that can be drawn into.
 * SetPixels only writes to memory and marks a change; Bind goes through Prepare, which creates or
 * refreshes the GL texture when needed. A RenderTexture builds its framebuffer on first request,
 * around that same texture or around a multisampled renderbuffer that ResolveInto copies to
 * another target. Temporary recycles targets from a pool, telling free ones by their reference
 * count.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace tussel {
namespace {

/// Uploads happen on a unit that no shader reads, so they never disturb a draw that is being set up.
constexpr int UPLOAD_UNIT = 7;
constexpr std::size_t MOST_TEMPORARIES = 16;

std::atomic<int> g_liveTextures = 0;

ByteView BytesOf(const Picture& picture) {
    return {reinterpret_cast<const std::uint8_t*>(picture.Pixels.data()), picture.Pixels.size() * sizeof(Pixel)};
}

// Acts on the texture bound to the active unit, so Prepare binds first.
void ApplySampling(const TextureOptions& options) {
    const GLint filter = options.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only the minifying filter can use mipmaps. With them on, Smooth affects magnification alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_options(options) {
    // The picture constructor delegates here, so a texture is counted once whichever way it is
    // made.
    ++g_liveTextures;
}

Texture::~Texture() {
    --g_liveTextures;
}

int Texture::LiveCount() {
    return g_liveTextures;
}

Texture::Texture(const Picture& picture, TextureOptions options) : Texture(picture.Width, picture.Height, options) {
    SetPixels(picture);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Picture(1, 1, {255, 255, 255, 255}));
    return white;
}

void Texture::SetPixels(PixelRect area, ByteView pixels) {
    const std::size_t pixelSize = BytesPerPixel();
    const std::size_t rowSize = area.Width * pixelSize;
    // A negative width has wrapped to a huge rowSize by now, but the sign tests reject it before
    // that value is used.
    if (area.X < 0 || area.Y < 0 || area.Width < 0 || area.Height < 0 || area.X + area.Width > m_width ||
        area.Y + area.Height > m_height || pixels.size() != rowSize * area.Height) {
        throw std::invalid_argument("The pixels do not fit the texture");
    }
    // The first call creates zeroed storage, so whatever lies outside the area stays transparent
    // black.
    m_pixels.resize(pixelSize * m_width * m_height);
    for (int row = 0; row < area.Height; ++row) {
        // In an RGBA texture 4 pixels wide, an area at X 1, Y 2 begins at byte (2 * 4 + 1) * 4 =
        // 36.
        std::copy_n(pixels.data() + row * rowSize, rowSize,
                    m_pixels.data() + ((area.Y + row) * m_width + area.X) * pixelSize);
    }
    m_changed = true;
}

void Texture::SetPixels(const Picture& picture) {
    // The new size and format must be in place before the call below, which checks against them.
    // An empty picture leaves a texture of one pixel and copies no rows.
    m_width = std::max(picture.Width, 1);
    m_height = std::max(picture.Height, 1);
    m_options.Format = TextureFormat::Rgba;
    SetPixels({0, 0, picture.Width, picture.Height}, BytesOf(picture));
}

void Texture::Bind(int unit) {
    // Prepare may switch the active unit to UPLOAD_UNIT, so it has to run before the wanted unit
    // is selected.
    const unsigned name = Prepare();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

unsigned Texture::Prepare() {
    if (m_name && !m_changed) {
        return m_name.Get();
    }
    const unsigned name = m_name ? m_name.Get() : m_name.Create();
    glActiveTexture(GL_TEXTURE0 + UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, name);
    ApplySampling(m_options);

    // A null pointer would leave the texture's contents undefined, so zeros are uploaded when no
    // pixels were ever set.
    const Bytes blank(m_pixels.empty() ? BytesPerPixel() * m_width * m_height : 0);
    const bool red = m_options.Format == TextureFormat::Red;
    glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, m_width, m_height, 0, red ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, m_pixels.empty() ? blank.data() : m_pixels.data());
    if (m_options.Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    m_changed = false;
    return name;
}

RenderTexture::RenderTexture(int width, int height, RenderTextureOptions options)
    : Texture(width, height), m_buffers(options) {}

RenderTexture::~RenderTexture() {
    // Otherwise Gpu would go on pointing at a destroyed target.
    if (Gpu::Target() == this) {
        Gpu::SetTarget(nullptr);
    }
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height, RenderTextureOptions options) {
    // The most recently used come last, so sizes that are no longer asked for are the first to go.
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    // The pool itself holds one reference, so a count of 1 means that nobody else has the texture.
    const auto isFree = [](const auto& texture) { return texture.use_count() == 1; };
    const auto match = std::ranges::find_if(pool, [&](const auto& texture) {
        return isFree(texture) && texture->Width() == std::max(width, 1) && texture->Height() == std::max(height, 1) &&
               texture->m_buffers.Depth == options.Depth && texture->m_buffers.Samples == options.Samples;
    });
    if (match != pool.end()) {
        // Moves the match to the back and keeps the others in order: taking b from a, b, c leaves
        // a, c, b.
        std::rotate(match, match + 1, pool.end());
        return pool.back();
    }
    // Drops the free texture that was handed out longest ago. When all are in use nothing is
    // dropped, so the pool can grow past MOST_TEMPORARIES.
    if (const auto stale = std::ranges::find_if(pool, isFree); pool.size() >= MOST_TEMPORARIES && stale != pool.end()) {
        pool.erase(stale);
    }
    return pool.emplace_back(std::make_shared<RenderTexture>(width, height, options));
}

Picture RenderTexture::ReadPixels() {
    if (!Gpu::IsAvailable()) {
        return Picture(Width(), Height());
    }
    RenderTexture* previous = Gpu::Target();
    Gpu::SetTarget(this);
    Picture picture = Gpu::ReadPixels();
    Gpu::SetTarget(previous);
    return picture;
}

void RenderTexture::ResolveInto(RenderTexture& destination, PixelRect area) {
    // Fetched before the target is set, because building the framebuffer binds it and would
    // displace the destination.
    const unsigned source = Framebuffer();
    Gpu::SetTarget(&destination);
    // Replaces just the read binding, so drawing still goes to the destination.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const int right = area.X + area.Width;
    const int top = area.Y + area.Height;
    // Source and destination rectangles are identical, as OpenGL ES demands when resolving
    // samples.
    glBlitFramebuffer(area.X, area.Y, right, top, area.X, area.Y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Gpu::SetTarget(&destination);
}

unsigned RenderTexture::Framebuffer() {
    if (m_framebuffer) {
        return m_framebuffer.Get();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Create());
    if (m_buffers.Samples > 1) {
        AttachStorage(m_colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    } else {
        // Prepare also allocates the texture's storage, which has to exist before the framebuffer
        // can be drawn into.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Prepare(), 0);
    }
    if (m_buffers.Depth) {
        AttachStorage(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    }
    return m_framebuffer.Get();
}

void RenderTexture::AttachStorage(GpuName& storage, unsigned attachment, unsigned format) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Create());
    // Zero samples means ordinary storage. Colour and depth both take their count from here, since
    // a framebuffer is incomplete when its renderbuffers disagree.
    const int samples = m_buffers.Samples > 1 ? m_buffers.Samples : 0;
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Get());
}

} // namespace tussel
