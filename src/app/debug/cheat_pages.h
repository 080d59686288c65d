#pragma once

#include "app/state/event_system.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The pages of the developer menu. Each reads its state when first shown; what its controls change lives in
/// process-wide switches and, where a key is named, in the settings file.
namespace tussel {

class Dropdown;
class Image;
class Label;
class Slider;
class TextField;
class Toggle;

/// Text typed into a number field: none unless the whole of it is a finite number, which the settings file can hold.
std::optional<float> ParseSettingFloat(std::string_view text);

class CheatGeneral final : public Component {
public:
    WeakHandle<Label> BuildText;
    WeakHandle<Toggle> UiToggle;
    WeakHandle<Toggle> StatsToggle;
    WeakHandle<Toggle> ErrorsToggle;
    WeakHandle<Toggle> VerboseToggle;
    /// How the last upload of the game log went.
    WeakHandle<Label> UploadText;

    /// "Version: 1.2 (abcde) / Server: Development": at most five characters of the commit.
    static std::string DescribeBuild(std::string_view version, std::string_view commit, std::string_view server);

    void OnToggleBasicStats(bool on);
    void OnToggleShowErrors(bool on);
    void OnVerboseNetToggle(bool on);
    void OnToggleUI(bool on);
    /// Runs the match's clock out in the current frame, so that the mode's own rules end it.
    void EndGame();
    void LeaveGame();
    void SkipTutorialAndLeaveGame();
    void OpenCharacterPreview();
    /// Sends the menu's log to the publisher under the current session's account.
    void UploadGameLog();
    /// While the rewards page is shown: enters it once more and counts from its developer values.
    void ReplayRewards();

private:
    void OnStart() override;
};

class CheatAccount final : public Component {
public:
    WeakHandle<TextField> NotificationDelay;

    void UnlockAllItems();
    void ResetGachaTimeouts();
    void OpenInventoryEditor();
    void NukeSettings();
    void CloseGame();
    void CreateNewAccountOnNextRestart();
    void ResendNotifications();
    void OpenGachaWithAllCharacters(bool showAsNew);
    void OpenGachaWithAllItems(bool showAsNew);
    void OnEndEditNotificationDelay(const std::string& text);

    /// The private server's page of the player's items; none without an open session.
    static std::optional<std::string> InventoryEditorAddress();

private:
    void OnStart() override;
};

class CheatBots final : public Component {
public:
    static constexpr Color SELECTED{0.4014f, 0.915f, 0.4612f, 1};
    static constexpr Color UNSELECTED{0.6603f, 0.6603f, 0.6603f, 1};

    WeakHandle<Toggle> DisableBotsToggle;
    WeakHandle<Toggle> FirstPlayerBotToggle;
    WeakHandle<Toggle> ValidateToggle;
    /// Auto, easy, medium and hard.
    std::array<WeakHandle<Image>, 4> DifficultyButtons;

    void SetBotDifficulty(int difficulty);
    void UpdateBotDifficultyButtons();
    void OnToggleDisableBots(bool on);
    void OnToggleFirstPlayerBot(bool on);
    void OnToggleValidateServerSimulation(bool on);

private:
    void OnStart() override;
};

class CheatMatchMaking final : public Component {
public:
    WeakHandle<Toggle> OldMatchmakerToggle;

    void OnToggleOldMatchmaker(bool on);

private:
    void OnStart() override;
};

class CheatLagSimulator final : public Component {
public:
    static constexpr float REFRESH_SECONDS = 1;

    WeakHandle<Toggle> ActiveToggle;
    /// Incoming and outgoing lag, the same of jitter, then of loss.
    std::array<WeakHandle<Slider>, 6> Sliders;
    WeakHandle<Label> RttText;

    void OnSimulationActiveToggle(bool on);
    void AssignSimulationParameters();
    /// As if the server had timed the client out.
    void ForceDisconnect();

private:
    void OnUpdate() override;

    float m_refreshTimer = 0;
};

class CheatBasicStats final : public Component {
public:
    static constexpr float REFRESH_INTERVAL = 0.5f;

    WeakHandle<Label> Text;

private:
    void OnUpdate() override;

    int m_frames = 0;
    float m_elapsed = 0;
};

/// A setting that only a developer reads. The menu raises this when a toggle of one changes.
struct CheatToggleChanged : EventSystem::Event {
    std::string settingsField;
    bool value = false;
};

class CheatToggleSettings final : public Component {
public:
    std::string SettingsField;
    bool DefaultValue = false;
    WeakHandle<Toggle> Control;

    void OnCheatToggled(bool on);

private:
    void OnStart() override;
};

class CheatDropdownSelection final : public Component {
public:
    std::string SettingsField;
    WeakHandle<Dropdown> Control;

    void OnCheatDropdownValueChanged(int index);

private:
    void OnStart() override;
};

class CheatDecimalSettings final : public Component {
public:
    std::string SettingsField;
    WeakHandle<TextField> Control;

    void OnCheatDecimalValueChanged(const std::string& text);

private:
    void OnStart() override;
};

} // namespace tussel
