/*
 * Stores pictures as rows of four-byte pixels and reads and writes them as PNG through stb. Rows
 * run from the bottom up in memory, so loading and saving both pass through Flipped. Whole rows
 * are copied at once, which relies on the pixels of a row being contiguous.
 */
#include "engine/render/picture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tussel {
namespace {

constexpr int CHANNELS = 4;
// Loading and saving hand Pixels to stb as raw bytes, so a Pixel must have no padding.
static_assert(sizeof(Pixel) == CHANNELS);

/// Files hold their top row first.
Picture Flipped(const Picture& picture) {
    Picture flipped(picture.Width, picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        // With a Height of 3, row 0 goes to row 2 and row 1 stays.
        std::copy_n(&picture.At(0, y), picture.Width, &flipped.At(0, picture.Height - 1 - y));
    }
    return flipped;
}

} // namespace

Picture::Picture(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

void Picture::MakeOpaque() {
    for (Pixel& pixel : Pixels) {
        pixel.A = 255;
    }
}

void Picture::Paste(const Picture& other, int x, int y) {
    for (int row = 0; row < other.Height; ++row) {
        std::copy_n(&other.At(0, row), other.Width, &At(x, y + row));
    }
}

Picture Picture::LoadPng(const Path& path) {
    const std::string file = ReadFile(path);
    int width = 0;
    int height = 0;
    // The pointer frees stb's buffer even if creating the Picture throws. Asking for CHANNELS
    // makes stb convert any file to four channels, which the size of the copy below depends on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) {
        throw FileError(fmt::format("{}: cannot read the picture: {}", path.native(), stbi_failure_reason()));
    }
    Picture picture(width, height);
    std::memcpy(static_cast<void*>(picture.Pixels.data()), decoded.get(), picture.Pixels.size() * CHANNELS);
    return Flipped(picture);
}

void Picture::SavePng(const Path& path) const {
    // Encoding into memory first means that a failed encoding leaves an existing file untouched.
    std::string file;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    // An empty picture has no pixels to encode and is refused first. The final 0 tells stb that
    // the rows are tightly packed.
    if (Pixels.empty() ||
        !stbi_write_png_to_func(append, &file, Width, Height, CHANNELS, Flipped(*this).Pixels.data(), 0)) {
        throw FileError(fmt::format("{}: cannot encode the picture", path.native()));
    }
    WriteFile(path, file);
}

} // namespace tussel
