/*
 * Implements the pages of the developer menu: general actions, account, bots, matchmaking, network
 * simulation, a statistics overlay and generic controls bound to a named setting. A page's OnStart
 * copies current values into its controls, and the handlers write changes back. Many handlers
 * change both a live static value, which acts at once, and the stored setting, which brings it
 * back on a later run. Actions that leave the page close the menu through CheatMenuManager.
 * References to controls are tested before use, so a page works with some of them unassigned.
 */
#include "app/debug/cheat_pages.h"

#include "app/debug/cheat_menu_manager.h"
#include "app/debug/debug_rewards.h"
#include "app/debug/error_notifier.h"
#include "app/login/reset_to_login.h"
#include "app/reminders/notification_manager.h"
#include "app/session/orvane_session.h"
#include "app/state/game_config.h"
#include "app/state/scene_names.h"
#include "app/state/server_environment.h"
#include "app/state/user_settings.h"
#include "backend/api/abstract_api_client.h"
#include "backend/meta_game_client.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/host/system_links.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "match/bots/bot_settings.h"
#include "match/relay/relay_connection_helper.h"
#include "match/relay/relay_network.h"
#include "match/results/rewards_view.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/item_catalog.h"
#include "net/relay/relay_client.h"
#include "services/identity/player.h"
#include "services/identity/session.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/ai_helpers.h"
#include "view/input/ui_manager.h"

#include <fmt/core.h>

#include <cmath>

namespace tussel {
namespace {

constexpr std::size_t SHOWN_COMMIT_LENGTH = 5;

void CloseMenu() {
    if (CheatMenuManager* menu = CheatMenuManager::Instance()) {
        menu->CloseCheatsMenu();
    }
}

void SetToggle(const WeakHandle<Toggle>& toggle, bool on) {
    if (toggle) {
        toggle->SetOn(on);
    }
}

void Quit() {
    World::Current().Quit();
}

} // namespace

std::optional<float> ParseSettingFloat(std::string_view text) {
    // Surrounding spaces are dropped first. Text that is not a number gives nothing, and so does a
    // value that is infinite or not a number, so callers can store the result without a further
    // test.
    const std::optional<float> value = ParseNumber<float>(Trim(text));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// The general page

std::string CheatGeneral::DescribeBuild(std::string_view version, std::string_view commit, std::string_view server) {
    // A commit of 1234567 is shown as 12345. One shorter than five characters is shown whole,
    // since substr stops at the end.
    return fmt::format("Version: {} ({}) / Server: {}", version, commit.substr(0, SHOWN_COMMIT_LENGTH), server);
}

void CheatGeneral::OnStart() {
    if (BuildText) {
        BuildText->Text =
            DescribeBuild(GameConfig::GameVersion(), GameConfig::Commit(), GameConfig::GetServerEnvironment().Name);
    }
    const CheatMenuManager* menu = CheatMenuManager::Instance();
    SetToggle(UiToggle, UserSettings::Get(Setting::DEBUG_SHOW_UI));
    // Shows whether the overlay is really active, not the stored setting, so a missing menu or
    // overlay reads as off.
    SetToggle(StatsToggle, menu && menu->BasicStats && menu->BasicStats->IsActive());
    SetToggle(ErrorsToggle, ErrorNotifier::Enabled());
    SetToggle(VerboseToggle, AbstractApiClient::VerboseLogging);
}

void CheatGeneral::OnToggleBasicStats(bool on) {
    UserSettings::Set(Setting::DEBUG_SHOW_RELAY_STATS, on);
    if (const CheatMenuManager* menu = CheatMenuManager::Instance(); menu && menu->BasicStats) {
        menu->BasicStats->SetActive(on);
    }
}

void CheatGeneral::OnToggleShowErrors(bool on) {
    ErrorNotifier::SetEnabled(on);
}

void CheatGeneral::OnVerboseNetToggle(bool on) {
    // The static value changes the logging of this run; the stored one is read again when the menu
    // manager wakes.
    AbstractApiClient::VerboseLogging = on;
    UserSettings::Set(Setting::DEBUG_VERBOSE_NET_LOGGING, on);
}

void CheatGeneral::OnToggleUI(bool on) {
    UserSettings::Set(Setting::DEBUG_SHOW_UI, on);
    if (UIManager* hud = UIManager::Instance()) {
        hud->UpdateUIVisibilities(on);
    }
}

void CheatGeneral::EndGame() {
    // Only the newest frame is written: a local match ends, and an online one rolls it back.
    if (Frame* frame = SimUtil::CurrentFrame()) {
        // Each step may find nothing: no match, no mode entity, or no rules on it. The timer is
        // then left alone and only the menu closes.
        if (Entity* mode = frame->GetEntity(frame->Global().GameModeEntity)) {
            if (GameModeBase* rules = mode->GetGameModeBase()) {
                rules->MatchTimer = Fixed();
            }
        }
    }
    CloseMenu();
}

void CheatGeneral::LeaveGame() {
    MenuUtil::ResetToLoginScreen();
    CloseMenu();
}

void CheatGeneral::SkipTutorialAndLeaveGame() {
    // Both flags are stored before leaving, so they are already set when the login screen comes
    // up.
    UserSettings::Set(Setting::TUTORIAL_COMPLETED, true);
    UserSettings::Set(Setting::TUTORIAL_MATCH_COMPLETED, true);
    LeaveGame();
}

void CheatGeneral::OpenCharacterPreview() {
    World::Current().LoadScene(SceneNames::CHARACTER_PREVIEW);
    CloseMenu();
}

void CheatGeneral::UploadGameLog() {
    // The callback copies the label's handle and not this page, and tests it on each call, because
    // the upload is given the callback and the label may be gone when an outcome arrives.
    const auto show = [label = UploadText](const std::string& outcome) {
        if (label) {
            label->Text = outcome;
        }
    };
    const OrvaneSession* owner = OrvaneSession::Instance();
    const services::Session* session = owner ? owner->Session() : nullptr;
    const CheatMenuManager* menu = CheatMenuManager::Instance();
    if (!session || !menu) {
        Log::Warning("[DEBUG]: The game log needs a session to be uploaded.");
        show("Game log not sent: no session");
        return;
    }
    // A failure to start the upload is caught here and shown on the label, so it does not escape
    // from the button's handler.
    try {
        show("Sending the game log");
        menu->Console.Upload(*session, std::nullopt, show);
    } catch (const std::exception& error) {
        Log::Warning("[DEBUG]: The game log was not sent: {}", error.what());
        show(std::string("Game log not sent: ") + error.what());
    }
}

void CheatGeneral::ReplayRewards() {
    if (RewardsView* rewards = World::Current().Find<RewardsView>()) {
        // Only raises a flag on the view, which is left to act on it. If no rewards view is in the
        // world, the button just closes the menu.
        rewards->DebugReRunAnimations = true;
    }
    CloseMenu();
}

// The account page

void CheatAccount::OnStart() {
    // The field's hint is the default, which a delay stored in an earlier run would belie.
    if (NotificationDelay) {
        NotificationDelay->SetText(fmt::format("{}", UserSettings::Get(Setting::DEBUG_NOTIFICATION_DELAY)));
    }
}

void CheatAccount::UnlockAllItems() {
    MetaGameClient::Instance().SendUnlockAllRequest(WeakHandle<const Trackable>(*this), nullptr);
}

void CheatAccount::ResetGachaTimeouts() {
    MetaGameClient::Instance().SendResetGachaTimeoutsRequest(WeakHandle<const Trackable>(*this), nullptr);
}

std::optional<std::string> CheatAccount::InventoryEditorAddress() {
    const OrvaneSession* owner = OrvaneSession::Instance();
    services::Session* session = owner ? owner->Session() : nullptr;
    if (!session) {
        return std::nullopt;
    }
    std::string playerId;
    try {
        const std::shared_ptr<services::Player> player = session->GetCurrentPlayer();
        if (!player) {
            return std::nullopt;
        }
        // A missing id becomes an empty string, so the test below covers both cases. Having no
        // session, no player or no id, and an exception while asking, all give the same empty
        // result.
        playerId = player->GetPlayerId().value_or("");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (playerId.empty()) {
        return std::nullopt;
    }
    const MetaGameClient& client = MetaGameClient::Instance();
    return fmt::format("{}{}:{}/private/api/Items?uid={}",
                       client.PrivateServerTransport() == Transport::Https ? "https://" : "http://",
                       client.PrivateServerHost(), client.PrivateServerPort(), playerId);
}

void CheatAccount::OpenInventoryEditor() {
    if (const std::optional<std::string> address = InventoryEditorAddress()) {
        SystemLinks::Current().Open(*address);
    } else {
        Log::Warning("[DEBUG]: The inventory editor needs an open session.");
    }
}

void CheatAccount::NukeSettings() {
    UserSettings::DeleteAll();
    Quit();
}

void CheatAccount::CloseGame() {
    Quit();
}

void CheatAccount::CreateNewAccountOnNextRestart() {
    UserSettings::DeleteAll();
    // Must follow DeleteAll, which would otherwise wipe the flag before the next start could read
    // it.
    UserSettings::Set(Setting::FORCE_CREATE_NEW_USER, true);
    Quit();
}

void CheatAccount::ResendNotifications() {
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->SetupNotifications(true);
    }
}

void CheatAccount::OnEndEditNotificationDelay(const std::string& text) {
    // Text that does not parse leaves the stored delay, in minutes, as it was.
    if (const std::optional<float> minutes = ParseSettingFloat(text)) {
        UserSettings::Set(Setting::DEBUG_NOTIFICATION_DELAY, *minutes);
    }
}

void CheatAccount::OpenGachaWithAllCharacters(bool showAsNew) {
    // The menu is closed first, which switches match input and the error overlay back on before
    // the chest opens.
    CloseMenu();
    DebugRewards::OpenChest(DebugRewards::AllCharacters(ItemCatalog::Current(), showAsNew));
}

void CheatAccount::OpenGachaWithAllItems(bool showAsNew) {
    CloseMenu();
    DebugRewards::OpenChest(DebugRewards::AllItems(ItemCatalog::Current(), showAsNew));
}

// The bots page

void CheatBots::OnStart() {
    // The first player's switch takes its stored value when the bots' asset loads, which is otherwise left to the
    // first match.
    BotSettings();
    // These three show the live values and not the stored ones, so they match what the bots use
    // now.
    SetToggle(DisableBotsToggle, AIHelpers::DisableBots);
    SetToggle(FirstPlayerBotToggle, AI::FirstPlayerIsBot);
    SetToggle(ValidateToggle, AI::ValidateServerSimulation);
    UpdateBotDifficultyButtons();
}

void CheatBots::SetBotDifficulty(int difficulty) {
    // The number is cast without a range check, so a button must pass a value of BotDifficulty.
    // The tints are refreshed last because they are worked out from the value set here.
    AIHelpers::BotsDifficulty = static_cast<BotDifficulty>(difficulty);
    UserSettings::Set(Setting::DEBUG_BOTS_DIFFICULTY, difficulty);
    UpdateBotDifficultyButtons();
}

void CheatBots::UpdateBotDifficultyButtons() {
    for (std::size_t index = 0; index < DifficultyButtons.size(); ++index) {
        if (DifficultyButtons[index]) {
            // A button's place in the list is its difficulty: with BotsDifficulty at 2, the button
            // at index 2 gets the selected tint and the others the unselected one. The order of
            // the buttons must therefore follow the enum.
            const bool current = static_cast<int>(index) == static_cast<int>(AIHelpers::BotsDifficulty);
            DifficultyButtons[index]->Tint = current ? SELECTED : UNSELECTED;
        }
    }
}

void CheatBots::OnToggleDisableBots(bool on) {
    AIHelpers::DisableBots = on;
    UserSettings::Set(Setting::DEBUG_DISABLE_BOTS, on);
}

void CheatBots::OnToggleFirstPlayerBot(bool on) {
    AI::FirstPlayerIsBot = on;
    UserSettings::Set(Setting::DEBUG_FIRST_PLAYER_IS_ALWAYS_BOT, on);
}

void CheatBots::OnToggleValidateServerSimulation(bool on) {
    AI::ValidateServerSimulation = on;
    UserSettings::Set(Setting::DEBUG_VALIDATE_SERVER_SIMULATION, on);
}

// The matchmaking page

void CheatMatchMaking::OnStart() {
    SetToggle(OldMatchmakerToggle, UserSettings::Get(Setting::DEBUG_USE_OLD_MATCHMAKER));
}

void CheatMatchMaking::OnToggleOldMatchmaker(bool on) {
    // Only stores the choice. The active matchmaking stays as it is until
    // CheatMenuManager::SelectMatchMaker runs again.
    UserSettings::Set(Setting::DEBUG_USE_OLD_MATCHMAKER, on);
}

// The lag page

void CheatLagSimulator::OnSimulationActiveToggle(bool on) {
    RelayClient& relay = RelayNetwork::Client();
    if (on && !relay.IsConnected()) {
        Log::Warning("The network simulation cannot start: the client is not connected.");
        // Puts the switch back, so that it does not show a simulation that is not running.
        SetToggle(ActiveToggle, false);
        return;
    }
    relay.Peer().LagSimulation.IsEnabled = on;
    // The sliders are applied along with the switch, so the simulation starts with the values on
    // screen and not with earlier ones.
    AssignSimulationParameters();
}

void CheatLagSimulator::AssignSimulationParameters() {
    RelayClient& relay = RelayNetwork::Client();
    if (!relay.IsConnected()) {
        Log::Warning("The network simulation cannot be set: the client is not connected.");
        return;
    }
    RelayLagSimulation& simulation = relay.Peer().LagSimulation;
    // The order is the contract with Sliders: incoming before outgoing, for lag, then jitter, then
    // loss. The slider at index 3 sets the outgoing jitter. Sliders must not hold more entries
    // than this table.
    int* targets[] = {&simulation.IncomingLag,
                      &simulation.OutgoingLag,
                      &simulation.IncomingJitter,
                      &simulation.OutgoingJitter,
                      &simulation.IncomingLossPercentage,
                      &simulation.OutgoingLossPercentage};
    for (std::size_t index = 0; index < Sliders.size(); ++index) {
        // An unassigned slider leaves its setting unchanged. The others are rounded down to whole
        // numbers, so 12.7 becomes 12.
        if (Sliders[index]) {
            *targets[index] = static_cast<int>(std::floor(Sliders[index]->Value()));
        }
    }
}

void CheatLagSimulator::OnUpdate() {
    // The timer runs down while disconnected as well, so once it has expired the first connected
    // frame shows figures at once. Unscaled time keeps the pace steady when game time is slowed or
    // stopped.
    m_refreshTimer -= Time::UnscaledDelta();
    RelayClient& relay = RelayNetwork::Client();
    if (m_refreshTimer > 0 || !relay.IsConnected()) {
        return;
    }
    if (RttText) {
        RttText->Text = fmt::format("RTT: {}\nRTT Variance: {}", relay.Peer().RoundTripTime(),
                                    relay.Peer().RoundTripTimeVariance());
    }
    m_refreshTimer = REFRESH_SECONDS;
}

void CheatLagSimulator::ForceDisconnect() {
    if (RelayConnectionHelper* connection = RelayConnectionHelper::Instance()) {
        connection->Disconnect(false);
        // Reports the cut as a server timeout, so that the game goes through its handling of a
        // failed connection and not just a plain disconnect.
        connection->OnConnectionFail(RelayDisconnectCause::DisconnectByServerTimeout);
    }
    CloseMenu();
}

// The statistics overlay

void CheatBasicStats::OnUpdate() {
    ++m_frames;
    // Frames and real time are gathered until the interval is full, so the rate is an average and
    // not the speed of a single frame.
    m_elapsed += Time::UnscaledDelta();
    if (m_elapsed < REFRESH_INTERVAL) {
        return;
    }
    std::string text;
    const SimRunner* runner = SimRunner::Default();
    if (runner && runner->Session().IsStalling()) {
        text += "THE SIMULATION IS STALLING\n";
    }
    // With 30 frames in 0.5 seconds this shows 60.0. It divides by the time that really passed,
    // which may be a little over the interval.
    text += fmt::format("FPS: {:.1f}", static_cast<float>(m_frames) / m_elapsed);
    // Without a running simulation the overlay shows only the frame rate. A runner that has no
    // frame yet shows frame number 0.
    if (runner) {
        const LockstepStats& stats = runner->Session().Stats();
        const Frame* frame = runner->CurrentFrame();
        // The update time is counted in seconds and multiplied by 1000 for display, so 0.004 reads
        // as 4.000ms.
        text += fmt::format("\nPing: {}\nFrame Number: {}\nSimulation Time: {:.3f}ms\nInput Offset: {}\n"
                            "Predicted Frames: {}\nResimulated Frames: {}",
                            stats.Ping, frame ? frame->Number : 0, stats.UpdateTime.count() * 1000, stats.InputOffset,
                            stats.PredictedFrames, stats.ResimulatedFrames);
    }
    if (Text) {
        Text->Text = std::move(text);
    }
    // Both counters restart together, since the rate is only right when they cover the same span.
    // They restart even if there is no text to write to.
    m_frames = 0;
    m_elapsed = 0;
}

// Generic controls

void CheatToggleSettings::OnStart() {
    SetToggle(Control, UserSettings::Data().Get(SettingsField, DefaultValue));
}

void CheatToggleSettings::OnCheatToggled(bool on) {
    // Stored before the event is sent, so a listener that reads the setting again finds the new
    // value.
    UserSettings::Data().SetValue(SettingsField, on);
    CheatToggleChanged changed;
    changed.settingsField = SettingsField;
    changed.value = on;
    EventSystem::TriggerEvent(changed);
}

void CheatDropdownSelection::OnStart() {
    if (!Control) {
        return;
    }
    const std::string stored = UserSettings::Data().Get(SettingsField, std::string("Default"));
    const auto found = std::ranges::find(Control->Options, stored);
    // The option's text is stored and not its index, so reordering the options keeps the choice.
    // With Default, A and B in the list and B stored, index 2 is selected; a stored text that is
    // no longer listed falls back to the first entry.
    Control->SetValue(found == Control->Options.end() ? 0 : static_cast<int>(found - Control->Options.begin()));
}

void CheatDropdownSelection::OnCheatDropdownValueChanged(int index) {
    // The index is checked against the options, so a value outside the list stores nothing.
    if (Control && index >= 0 && index < static_cast<int>(Control->Options.size())) {
        UserSettings::Data().SetValue(SettingsField, Control->Options[index]);
    }
}

void CheatDecimalSettings::OnStart() {
    if (!Control) {
        return;
    }
    const std::string shown = fmt::format("{}", UserSettings::Data().Get(SettingsField, 0.0f));
    Control->SetText(shown);
    if (Control->Placeholder) {
        // The hint repeats the value found at start, so clearing the field still shows it.
        Control->Placeholder->Text = shown;
    }
}

void CheatDecimalSettings::OnCheatDecimalValueChanged(const std::string& text) {
    // Unfinished or invalid text is ignored, and the last valid number stays stored.
    if (const std::optional<float> value = ParseSettingFloat(text)) {
        UserSettings::Data().SetValue(SettingsField, *value);
    }
}

} // namespace tussel
