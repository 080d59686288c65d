/*
 * Joins the window, the world and the drawing, whatever clock drives them. RunFrame brings the
 * screen size up to date, notes whether to draw and runs the world, which calls back into Draw in
 * its drawing phase.
 */
#include "engine/host/host.h"

#include "base/text.h"
#include "engine/audio/audio_event_bus.h"
#include "engine/host/key_fingers.h"
#include "engine/input/device_input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace tussel {

WindowOptions WindowOfSize(std::string_view text) {
    constexpr int SMALLEST = 240;
    constexpr int LARGEST = 8192;
    const auto sides = Split(text, 'x');
    WindowOptions window;
    window.Width = ParseNumber<int>(sides.front()).value_or(0);
    window.Height = ParseNumber<int>(sides.back()).value_or(0);
    // A side that is no number has become 0 and fails here. The width lies between the height and
    // the largest size, which bounds the height too, so 1080x1920 is refused.
    if (sides.size() != 2 || window.Height < SMALLEST || window.Width < window.Height || window.Width > LARGEST) {
        throw std::invalid_argument("--size: expected a landscape size such as 1920x1080");
    }
    return window;
}

Host::Host(const HostOptions& options, const Clock& clock, Random random)
    : m_window(options.Window), m_world(clock, options.DataFolder, random),
      m_drawing(m_world.During(FramePhase::Drawing).Add([this] { Draw(); })) {
    std::filesystem::create_directories(options.DataFolder);
    FollowWindowSize();
}

void Host::SetPaused(bool paused) {
    if (paused) {
        // Fingers held now would otherwise still be down when play resumes.
        KeyFingers::Current().ReleaseAll();
        DeviceInput::Current().CancelFingers();
    }
    if (AudioDevice* device = AudioEventBus::Current().Device()) {
        device->SetSuspended(paused);
    }
    m_world.SetPaused(paused);
}

void Host::RunFrame(float elapsedSeconds, bool draw) {
    FollowWindowSize();
    // Must be set before the world runs, because Draw reads it during that call.
    m_drawThisFrame = draw;
    m_world.RunFrame(elapsedSeconds);
}

void Host::FollowWindowSize() {
    if (const Vector2 size(m_window.Width(), m_window.Height()); size != Screen::Size()) {
        Screen::SetSize(size);
    }
}

void Host::Draw() {
    if (m_drawThisFrame) {
        m_window.BeginFrame();
        Camera::RenderAll();
    }
}

} // namespace tussel
