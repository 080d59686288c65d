/*
 * Fills one game-mode card and keeps its countdown current. Both Initialize methods go through
 * ShowMode, which stores a copy of the mode; SetKeyCount, OnClick and OnUpdate work from that
 * copy, so a card has to be initialized before they are of use. The key texts come from static
 * functions that take the mode as an argument, which lets GameModeInfoPage show the same wording.
 * Widget handles are checked before use, so a card may lack some of its parts.
 */
#include "menus/game_modes/game_mode_button.h"

#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/unicode.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/buttons.h"

namespace tussel {

void GameModeButton::ShowMode(const GameModeData& gameModeData) {
    m_gameModeData = gameModeData;
    if (GameModeImage) {
        GameModeImage->Source = gameModeData.GameModeImage;
    }
    if (Icon) {
        Icon->Source = gameModeData.Icon;
    }
    if (Name) {
        Name->Text = ToUpper(gameModeData.Name);
    }
}

void GameModeButton::InitializeUnlockedButton(const GameModeData& gameModeData) {
    ShowMode(gameModeData);
    SetLockState(false);
    if (Button) {
        Button->Interactable = true;
    }
}

void GameModeButton::InitializeLockedButton(const GameModeData& gameModeData, std::int64_t trophyCount) {
    ShowMode(gameModeData);
    SetLockState(true);
    if (Button) {
        Button->Interactable = false;
    }
    const auto& unlocks = MetaGameConfig::Instance().GameModeUnlocks();
    const auto unlock = unlocks.find(gameModeData.UnlockItem());
    // A mode the configuration does not know still gets a locked card with the player's trophies;
    // only its target stays empty. The iterator is tested again below before it is read.
    if (unlock == unlocks.end()) {
        Log::Error("Missing trophy count for game mode \"{}\" in the config.", gameModeData.ID);
    }
    if (CurrentTrophyCount) {
        CurrentTrophyCount->Text = std::to_string(trophyCount);
    }
    if (TargetTrophyCount) {
        // The separator belongs to the target's text: a minimum of 500 gives " / 500", while the
        // player's own count stands alone in the other label.
        TargetTrophyCount->Text = unlock == unlocks.end() ? "" : fmt::format(" / {}", unlock->second.MinTrophyCount);
    }
}

std::string GameModeButton::KeyCountText(const GameModeData& mode, std::int64_t count) {
    const auto& unlocks = MetaGameConfig::Instance().GameModeUnlocks();
    const auto unlock = unlocks.find(mode.UnlockItem());
    if (unlock == unlocks.end()) {
        Log::Error("Missing key cap for game mode \"{}\" in the config.", mode.ID);
        return std::to_string(count);
    }
    return fmt::format("{} / {}", count, unlock->second.KeyCap);
}

std::optional<std::string> GameModeButton::KeyCapCountdown(const GameModeData& mode) {
    // Checked before Instance() is used, so a card can update while no client exists; it then
    // simply has no countdown.
    if (!MetaGameClient::HasInstance()) {
        return std::nullopt;
    }
    const auto& timers = MetaGameClient::Instance().GameModeKeyCapTimers();
    const auto timer = timers.find(mode.BattleType);
    // An entry whose SecondsLeft tests false is treated like a missing entry, so a finished timer
    // brings back the tap-to-play hint.
    if (timer == timers.end() || !timer->second.SecondsLeft) {
        return std::nullopt;
    }
    return timer->second.ToString();
}

void GameModeButton::SetKeyCount(std::int64_t count) {
    if (KeyCount) {
        KeyCount->Text = KeyCountText(m_gameModeData, count);
    }
}

void GameModeButton::OnClick() const {
    if (m_onClickFunction) {
        m_onClickFunction(m_gameModeData);
    }
}

void GameModeButton::SetLockState(bool enable) const {
    for (const auto& image : LockedImages) {
        if (image) {
            image->SetActive(enable);
        }
    }
}

// Timer and TimerIcon are components, so the objects that own them are switched; TapToPlay is a
// scene object itself and takes the opposite state.
void GameModeButton::SetTimerVisible(bool visible) const {
    if (Timer) {
        Timer->Owner().SetActive(visible);
    }
    if (TimerIcon) {
        TimerIcon->Owner().SetActive(visible);
    }
    if (TapToPlay) {
        TapToPlay->SetActive(!visible);
    }
}

void GameModeButton::PlayBounce() const {
    if (Bounce) {
        Bounce->PlayOneLoop();
    }
}

// Polls the client's timers instead of waiting for an event. The text is written before the label
// is shown, so a countdown that starts anew does not appear with its old value.
void GameModeButton::OnUpdate() {
    const auto countdown = KeyCapCountdown(m_gameModeData);
    if (countdown && Timer) {
        Timer->Text = *countdown;
    }
    SetTimerVisible(countdown.has_value());
}

} // namespace tussel
