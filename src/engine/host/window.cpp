#include "engine/host/window.h"

#include "engine/render/gpu.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <vector>

namespace tussel {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw WindowError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// With no display to be found, SDL falls back on drivers that show nothing.
bool DriverHasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// Empty, either variable is of no more use to Wayland than unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Graphics drivers hold memory in globals that they never free, and would lose it each time they were unloaded.
void KeepDriversLoaded() {
    std::vector<std::string> modules;
    const auto collect = [](dl_phdr_info* module, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(module->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &modules);
    for (const std::string& module : modules) {
        if (void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) {
            dlclose(handle);
        }
    }
}

} // namespace

Window::Window(const WindowOptions& options) : m_offscreen(options.Offscreen) {
    if (m_offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls for the quit event that SDL would turn a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!IsSet("XDG_RUNTIME_DIR") && !IsSet("WAYLAND_DISPLAY")) {
        // Wayland cannot work then, and its library would add a complaint of its own to ours.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot open a display");
    }
    try {
        Open(options);
    } catch (const WindowError&) {
        Close();
        throw;
    }
    KeepDriversLoaded();
    Gpu::Attach();
    BeginFrame();
}

Window::~Window() {
    Gpu::Detach();
    Close();
}

void Window::Open(const WindowOptions& options) {
    if (!m_offscreen && !DriverHasDisplay()) {
        throw WindowError("cannot open a window: there is no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Scenes are drawn into buffers of their own, so the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | (m_offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                                options.Height, flags);
    if (!m_window) {
        Fail("cannot open a window with OpenGL ES 3.0");
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        Fail("OpenGL ES 3.0 is not available");
    }
    SDL_GL_SetSwapInterval(m_offscreen ? 0 : 1);
}

void Window::Close() {
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(m_window, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, nullptr, &height);
    return height;
}

void Window::BeginFrame() {
    Gpu::BeginFrame(Width(), Height());
}

Picture Window::Capture() const {
    Gpu::SetTarget(nullptr);
    Picture picture = Gpu::ReadPixels();
    picture.MakeOpaque();
    return picture;
}

void Window::Present() {
    if (m_offscreen) {
        Gpu::Finish();
    } else {
        SDL_GL_SwapWindow(m_window);
    }
}

} // namespace tussel
