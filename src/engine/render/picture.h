#pragma once

#include "base/files.h"

#include <cstdint>
#include <vector>

namespace tussel {

struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Like the screen, it has its origin at the bottom left.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    void MakeOpaque();
    /// Copies `other` in with its bottom left corner at (x, y). It must fit.
    void Paste(const Picture& other, int x, int y);

    /// Both throw FileError.
    static Picture LoadPng(const Path& path);
    void SavePng(const Path& path) const;
};

} // namespace tussel
