#pragma once

#include "engine/host/host.h"

#include <map>

union SDL_Event;

namespace tussel {

/// The game in a window, in real time, with sound. The mouse is one finger, keys are further ones (KeyFingers),
/// Escape is the back key, and real touches pass through.
class DesktopHost final : public Host {
public:
    explicit DesktopHost(const HostOptions& options);

    /// Until the window is closed or the game quits.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    Vector2 MouseToScreen(int x, int y);

    bool m_mouseIsDown = false;
    /// The small ids that we give to the system's fingers.
    std::map<std::int64_t, int> m_fingerIds;
};

} // namespace tussel
