/*
 * Keeps pictures as four-byte pixels, bottom row first, and reads and writes them as PNG. Loading
 * and saving both turn the rows over with Flipped, and stb works on memory while ReadFile and
 * WriteFile handle the disk.
 */
#include "engine/render/image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tussel {
namespace {

constexpr int CHANNELS = 4;
static_assert(sizeof(Pixel) == CHANNELS);

/// Files hold their top row first.
Image Flipped(const Image& image) {
    Image flipped(image.Width, image.Height);
    for (int y = 0; y < image.Height; ++y) {
        // With a height of 3, row 0 goes to row 2 and row 1 stays.
        std::copy_n(&image.At(0, y), image.Width, &flipped.At(0, image.Height - 1 - y));
    }
    return flipped;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

void Image::MakeOpaque() {
    for (Pixel& pixel : Pixels) {
        pixel.A = 255;
    }
}

// Overwrites colour and alpha without blending. Nothing is clipped, so `other` must fit inside at
// that place.
void Image::Paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.Height; ++row) {
        std::copy_n(&other.At(0, row), other.Width, &At(x, y + row));
    }
}

Image Image::LoadPng(const Path& path) {
    const std::string file = ReadFile(path);
    int width = 0;
    int height = 0;
    // Frees stb's buffer even if making the image below throws. Asking for CHANNELS gives four
    // bytes a pixel whatever the file holds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) {
        throw FileError(fmt::format("{}: cannot read the picture: {}", path.native(), stbi_failure_reason()));
    }
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.Pixels.data()), decoded.get(), image.Pixels.size() * CHANNELS);
    return Flipped(image);
}

void Image::SavePng(const Path& path) const {
    std::string file;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    // The flipped copy is a temporary that lasts until the condition is done. The final 0 tells
    // stb that rows have no gaps.
    if (Pixels.empty() ||
        !stbi_write_png_to_func(append, &file, Width, Height, CHANNELS, Flipped(*this).Pixels.data(), 0)) {
        throw FileError(fmt::format("{}: cannot encode the picture", path.native()));
    }
    WriteFile(path, file);
}

} // namespace tussel
