/*
 * Shows a character's coins above its head, bounces when the number changes, and wiggles the
 * background from time to time while that character alone has the most. The widget destroys itself
 * at death, and its manager makes a new one at the next spawn.
 */
#include "view/hud/coin_count.h"

#include "engine/tween/tween.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "sim/state/modes/arena_game_mode_spec.h"
#include "view/hud/hud_helpers.h"

namespace tussel {
namespace {

constexpr float SECONDS_BETWEEN_WIGGLES = 2;

} // namespace

void CoinCount::Init(EntityRefCharacter character) {
    CoinBackgroundImage->Source =
        SimUtil::IsFriendlyCharacter(character) ? FriendlyCoinBackground : OpponentCoinBackground;
    OverheadWidget::Init(character);
}

void CoinCount::OnEnable() {
    On<EventCharacterDied>([this] { Owner().Destroy(); });
}

void CoinCount::Show(const Character& character) {
    Frame& frame = *SimUtil::CurrentFrame();
    const ArenaGameMode* mode = frame.GetArenaGameMode(frame.Global().GameModeEntity);
    if (!mode) {
        return;
    }
    const int count = ArenaGameModeSpec::CoinsOf(*mode, character);
    RefreshHighestCount(count, *mode);
    // Stores the new count while comparing it with the old, so each change bounces once.
    if (std::exchange(m_previousCount, count) != count) {
        CountText->Text = std::to_string(count);
        Tweens::Cancel(*Visuals);
        Bounce(*Visuals, 1.5f);
        // Restarts the wait after the refresh above, so a wiggle does not follow right after the
        // bounce.
        m_highestCountAnimationTimer = SECONDS_BETWEEN_WIGGLES;
    }
}

void CoinCount::RefreshHighestCount(int ownCount, const ArenaGameMode& mode) {
    const auto withAsMany =
        std::ranges::count_if(mode.Fields.CoinCounts, [ownCount](int count) { return count >= ownCount; });
    // The character's own count is among those counted, so 1 means a sole lead. With counts 5, 3,
    // 3 the owner of 5 gets 1 and wiggles; with 5, 5, 1 both leaders get 2 and neither does. The
    // timer stands still meanwhile.
    if (withAsMany != 1) {
        return;
    }
    m_highestCountAnimationTimer -= Time::Delta();
    if (m_highestCountAnimationTimer <= 0) {
        m_highestCountAnimationTimer = SECONDS_BETWEEN_WIGGLES;
        Wiggle(CoinBackgroundImage->Owner(), {30, 0, 30, 0, 30, 0, 30, 0});
    }
}

void CoinCountManager::OnEnable() {
    SimCallbacks::OnEnable();
    CreateOn<EventCharacterSpawned>();
}

} // namespace tussel
