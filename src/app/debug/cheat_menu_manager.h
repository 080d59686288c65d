#pragma once

#include "app/debug/log_console.h"
#include "engine/scene/singleton.h"

namespace tussel {

class RectTransform;

/// The developer menu that every build carries. It opens only while the remote configuration's debug flag is on, on
/// two presses less than 0.25 s apart on a hidden corner. While it is open the error overlay is off and the match
/// takes no touches. Some stored developer settings act when it is made, whatever the flag says.
class CheatMenuManager final : public Singleton<CheatMenuManager> {
public:
    static constexpr double DOUBLE_PRESS_SECONDS = 0.25;

    WeakHandle<SceneObject> CheatsPanel;
    /// Where the presses go; it shows nothing.
    WeakHandle<RectTransform> CheatsButtonArea;
    WeakHandle<SceneObject> BasicStats;
    /// The log since the menu was made, which a tester can upload from it.
    LogConsole Console;

    void SetCheatMenuOpen(bool open);
    void CloseCheatsMenu() { SetCheatMenuOpen(false); }
    bool IsOpen() const;
    /// A press on the hidden area, at that real time.
    void OnCheatsButton(double now);

    /// Applies the stored choice of matchmaking to the backend's client, after making that for the build's environment.
    static void SelectMatchMaker();

private:
    void OnWake() override;
    void OnUpdate() override;

    void InitializeDebugStuff();
    bool PressedOnButtonArea() const;

    double m_cheatsPressTime = 0;
    bool m_debugStuffInitialized = false;
};

} // namespace tussel
