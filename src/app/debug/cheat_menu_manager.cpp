/*
 * Applies stored developer settings at start and opens the hidden menu on a double press. OnWake
 * sets the values that hold whatever the debug flag says; OnUpdate waits until the remote
 * configuration is ready with the flag on, does the remaining set-up once, and then feeds presses
 * to OnCheatsButton. SetCheatMenuOpen is the one place where the panel, the error overlay and the
 * match input change together.
 */
#include "app/debug/cheat_menu_manager.h"

#include "app/debug/error_notifier.h"
#include "app/state/cloud_config.h"
#include "app/state/server_environment.h"
#include "app/state/user_settings.h"
#include "backend/api/abstract_api_client.h"
#include "backend/meta_game_client.h"
#include "engine/input/device_input.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/rect_transform.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/ai_helpers.h"
#include "view/input/input_manager.h"

namespace tussel {

void CheatMenuManager::SelectMatchMaker() {
    // Asking for the client first would make one for development, and a later login for another environment fails.
    MetaGameClient::InitInstance(GameConfig::GetServerEnvironment().Server);
    MetaGameClient& client = MetaGameClient::Instance();
    client.SetActiveMatchmaking(UserSettings::Get(Setting::DEBUG_USE_OLD_MATCHMAKER) ? client.OldMatchmaking()
                                                                                     : client.NewMatchmaking());
}

void CheatMenuManager::OnWake() {
    // An instance that fails to claim the place leaves without touching the shared settings.
    if (!ClaimKeptInstance()) {
        return;
    }
    AIHelpers::DisableBots = UserSettings::Get(Setting::DEBUG_DISABLE_BOTS);
    AIHelpers::BotsDifficulty = static_cast<BotDifficulty>(UserSettings::Get(Setting::DEBUG_BOTS_DIFFICULTY));
    AbstractApiClient::VerboseLogging = UserSettings::Get(Setting::DEBUG_VERBOSE_NET_LOGGING);
    SelectMatchMaker();
    if (BasicStats) {
        BasicStats->SetActive(UserSettings::Get(Setting::DEBUG_SHOW_RELAY_STATS));
    }
}

void CheatMenuManager::OnUpdate() {
    // Readiness is tested first, so the data is not read before the configuration has arrived.
    const bool debug = CloudConfig::ConfigReady() && CloudConfig::Data().DebugMode;
    if (!debug) {
        return;
    }
    if (!m_debugStuffInitialized) {
        InitializeDebugStuff();
    }
    if (PressedOnButtonArea()) {
        OnCheatsButton(Time::RealNow());
    }
}

void CheatMenuManager::InitializeDebugStuff() {
    // Set before the work, so this runs once for each manager even though OnUpdate asks every
    // frame.
    m_debugStuffInitialized = true;
    if (CloudConfig::Data().DebugErrorPopupsEnabled) {
        ErrorNotifier::Install();
    }
    AI::ValidateServerSimulation = UserSettings::Get(Setting::DEBUG_VALIDATE_SERVER_SIMULATION);
}

bool CheatMenuManager::PressedOnButtonArea() const {
    const PointerState pointer = DeviceInput::Current().Pointer();
    if (!pointer.Down || !CheatsButtonArea || !CheatsButtonArea->Owner().IsActiveInScene()) {
        return false;
    }
    // The press is converted to the area's own coordinates, because LocalRect is expressed in
    // those.
    return CheatsButtonArea->LocalRect().Contains(CheatsButtonArea->ScreenToLocal(pointer.Position));
}

void CheatMenuManager::OnCheatsButton(double now) {
    // Zero means that no first press is waiting. Presses at 10.0 and 10.2 open the menu and reset
    // the time, so a third at 10.3 starts a new pair. Presses at 10.0 and 10.25 are too far apart,
    // and the second becomes the first of a new pair.
    if (m_cheatsPressTime > 0 && now - m_cheatsPressTime < DOUBLE_PRESS_SECONDS) {
        m_cheatsPressTime = 0;
        SetCheatMenuOpen(true);
    } else {
        m_cheatsPressTime = now;
    }
}

bool CheatMenuManager::IsOpen() const {
    return CheatsPanel && CheatsPanel->IsActive();
}

void CheatMenuManager::SetCheatMenuOpen(bool open) {
    if (ErrorNotifier* notifier = ErrorNotifier::Instance()) {
        // The stored switch stays as the tester set it; only the component rests while the menu covers the screen.
        static_cast<Component&>(*notifier).SetEnabled(!open);
        notifier->ClearMessages();
    }
    if (CheatsPanel) {
        CheatsPanel->SetActive(open);
    }
    if (InputManager* input = InputManager::Instance()) {
        // Input is the reverse of the panel's state, so any way of closing the menu must come
        // through here or the match stays without touches.
        input->ReadsInput = !open;
    }
}

} // namespace tussel
