/*
 * Plays the game in an SDL window in real time. Each pass of the loop drains SDL's events into the
 * shared input objects, runs one frame with the time measured since the last one, presents it and
 * sleeps until the next is nearly due. Input is thus set before the frame that reads it. While the
 * world is paused, no frame runs and the loop blocks until an event comes.
 */
#include "engine/host/desktop_host.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/audio/audio_event_bus.h"
#include "engine/host/key_fingers.h"
#include "engine/host/pacing.h"
#include "engine/host/system_links.h"
#include "engine/input/device_input.h"
#include "engine/input/screen.h"

#include <SDL.h>

#include <thread>

namespace tussel {
namespace {

// Touches take ids from 1 up, so none collides with the mouse.
constexpr int MOUSE_FINGER = 0;

// By position, not by letter, so that WASD is the same four keys on every layout.
constexpr std::pair<SDL_Scancode, FingerKey> FINGER_KEYS[] = {
    {SDL_SCANCODE_W, FingerKey::W},         {SDL_SCANCODE_A, FingerKey::A},
    {SDL_SCANCODE_S, FingerKey::S},         {SDL_SCANCODE_D, FingerKey::D},
    {SDL_SCANCODE_UP, FingerKey::Up},       {SDL_SCANCODE_LEFT, FingerKey::Left},
    {SDL_SCANCODE_DOWN, FingerKey::Down},   {SDL_SCANCODE_RIGHT, FingerKey::Right},
    {SDL_SCANCODE_SPACE, FingerKey::Space}, {SDL_SCANCODE_E, FingerKey::E},
};

constexpr std::pair<SDL_Keycode, Key> DEVICE_KEYS[] = {
    {SDLK_ESCAPE, Key::Back},  {SDLK_AC_BACK, Key::Back},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
};

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    for (const auto& [scancode, key] : FINGER_KEYS) {
        if (scancode == event.keysym.scancode) {
            KeyFingers::Current().SetKey(key, down);
        }
    }
    for (const auto& [code, key] : DEVICE_KEYS) {
        // A held key repeats its down event. Only Backspace passes the repeats on, so that holding
        // it keeps pressing, while a held Escape goes back once.
        if (code == event.keysym.sym && down && (!event.repeat || key == Key::Backspace)) {
            DeviceInput::Current().PressKey(key);
        }
    }
}

} // namespace

DesktopHost::DesktopHost(const HostOptions& options) : Host(options, SystemClock(), Random::Unpredictable()) {
    // Otherwise SDL makes mouse events from touches too, and one touch would place both its own
    // finger and the mouse's.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    std::unique_ptr<AudioDevice> speakers = AudioDevice::OpenSpeakers();
    if (!speakers) {
        Log::Info("There is no sound device, so the game is silent.");
    }
    AudioEventBus::Current().SetDevice(std::move(speakers));
    SystemLinks::Current().Opener = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0) {
            Log::Warning("Cannot open {}: {}", address, SDL_GetError());
        }
    };
}

void DesktopHost::Run() {
    const Clock& clock = SystemClock();
    Seconds lastFrame = clock.Monotonic();
    while (!GetWorld().IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        if (GetWorld().IsPaused()) {
            // With a null pointer SDL leaves the event in the queue, so the next pass polls and
            // handles it.
            SDL_WaitEvent(nullptr);
            // Time spent paused must not reach the first frame afterwards as one huge step.
            lastFrame = clock.Monotonic();
            continue;
        }
        const Seconds now = clock.Monotonic();
        RunFrame(static_cast<float>((now - std::exchange(lastFrame, now)).count()), true);
        GetWindow().Present();

        // A little short of a frame, so that a display at the target rate sets the pace and no refresh is missed.
        const Seconds shortestFrame(0.97 / Pacing::Current().TargetFrameRate);
        // At 60 frames a second this aims at 16.2 ms from the frame's start, against a refresh of
        // 16.7 ms. A frame that took longer gives a negative wait, which returns at once.
        std::this_thread::sleep_for(lastFrame + shortestFrame - clock.Monotonic());
    }
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: GetWorld().Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: DeviceInput::Current().Type(event.text.text); break;
    default: break;
    }
}

void DesktopHost::HandleMouse(const SDL_Event& event) {
    DeviceInput& input = DeviceInput::Current();
    const bool moved = event.type == SDL_MOUSEMOTION;
    const Vector2 position =
        moved ? MouseToScreen(event.motion.x, event.motion.y) : MouseToScreen(event.button.x, event.button.y);
    input.MoveMouse(position);

    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (!moved && event.button.button == SDL_BUTTON_RIGHT) {
        input.SetMouseButton(MouseButton::Right, down);
    } else if (!moved && event.button.button == SDL_BUTTON_LEFT) {
        input.SetMouseButton(MouseButton::Left, down);
        m_mouseIsDown = down;
        if (!down) {
            input.LiftFinger(MOUSE_FINGER);
        }
    }
    // A press is placed here, and motion while the button is held drags it. A release has just
    // cleared the flag, so the lifted finger is not put down again.
    if (m_mouseIsDown) {
        input.PlaceFinger(MOUSE_FINGER, position);
    }
}

void DesktopHost::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // The lowest id not in use: with 1 and 2 down, lifting 1 gives the next new touch 1 again.
    int freeId = MOUSE_FINGER + 1;
    while (std::ranges::any_of(m_fingerIds, [&](const auto& entry) { return entry.second == freeId; })) {
        ++freeId;
    }
    // An entry that exists is left as it is, so a finger keeps the id of its first event until it
    // lifts.
    const auto entry = m_fingerIds.emplace(finger.fingerId, freeId).first;
    if (finger.type == SDL_FINGERUP) {
        DeviceInput::Current().LiftFinger(entry->second);
        m_fingerIds.erase(entry);
    } else {
        DeviceInput::Current().PlaceFinger(entry->second, Vector2(finger.x, 1 - finger.y) * Screen::Size());
    }
}

void DesktopHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // SetPaused cancels the fingers, and a flag left set would place the mouse's again at its
        // next motion.
        m_mouseIsDown = false;
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
    default: break;
    }
}

// The mouse counts in the window's units, which on a dense display are not the picture's pixels.
Vector2 DesktopHost::MouseToScreen(int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(GetWindow().Handle(), &width, &height);
    // In a window of 800x450 with a picture of 1600x900, the mouse at 400, 0 gives 800, 898.
    return Vector2(x, height - 1 - y) / Vector2(width, height) * Screen::Size();
}

} // namespace tussel
