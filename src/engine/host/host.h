#pragma once

#include "base/files.h"
#include "engine/host/window.h"
#include "engine/scene/world.h"

#include <memory>

namespace tussel {

struct HostOptions {
    Path DataFolder;
    WindowOptions Window;
};

/// From a text such as "1920x1080". Throws std::invalid_argument for anything but a landscape size.
WindowOptions WindowOfSize(std::string_view text);

/// What stands in for the phone: a world, and a window that is its screen.
class Host {
public:
    World& GetWorld() { return m_world; }

    /// Minimising: every finger is cancelled, sound stops, and the components are told.
    void SetPaused(bool paused);

protected:
    /// Throws WindowError when there is nothing to draw on.
    Host(const HostOptions& options, const Clock& clock, Random random);
    ~Host() = default;

    /// Runs one frame of the world; with `draw`, it leaves its picture in the window.
    void RunFrame(float elapsedSeconds, bool draw);
    Window& GetWindow() { return m_window; }

private:
    void FollowWindowSize();
    void Draw();

    // The world goes first, since its objects hold on to what is in the window's GL context.
    Window m_window;
    World m_world;
    bool m_drawThisFrame = false;
    Subscription m_drawing;
};

} // namespace tussel
