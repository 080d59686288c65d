#pragma once

#include "engine/render/picture.h"

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace tussel {

/// Says in one line why there is nothing to draw on.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string Title = "Tussel";
    int Width = 1280;
    int Height = 720;
    /// Real drawing with no display, at a fixed size.
    bool Offscreen = false;
};

/// The one window and its OpenGL ES 3.0 context. While it lives, `Gpu` draws, and "the screen" is its picture.
class Window {
public:
    /// Throws WindowError when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size of the picture in pixels, as it is now.
    int Width() const;
    int Height() const;

    /// Call before drawing a frame: it follows a change of size, and clears the picture and the draw counters.
    void BeginFrame();
    /// What has been drawn since BeginFrame, opaque. Call it before Present.
    Picture Capture() const;
    /// Shows the frame, waiting for the display where there is one.
    void Present();

    SDL_Window* Handle() const { return m_window; }

private:
    void Open(const WindowOptions& options);
    void Close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen;
};

} // namespace tussel
