#pragma once

#include "base/battle_type.h"
#include "base/weak_handle.h"

#include <deque>
#include <string>

namespace tussel {

class MatchLoadingPage;
struct ItemData;

/// The choices that one scene leaves for the next. Nothing in it is stored: a new process starts from these defaults.
struct ApplicationState {
    enum class MatchType {
        /// The tutorial, the first practice match and item training, whose scenes start their own match.
        PredefinedLocal,
        Practice,
        Online,
        Replay,
    };
    enum class MainMenuView { Main, GameModeSelection, GameModeInfo, CharacterMenu };

    struct EndGameRewards {
        int TrophyAmount = 0;
        int KeyAmount = 0;
        int CoinAmount = 0;
    };

    static ApplicationState& Instance();

    bool IsLocalMatch() const { return CurrentMatchType != MatchType::Online; }

    MatchType CurrentMatchType = MatchType::PredefinedLocal;

    /// What the main menu opens when it next starts, and on which mode, character and item.
    MainMenuView MainMenuViewToLoad = MainMenuView::Main;
    BattleType MainMenuGameMode = BattleType::Zozavuzevud;
    std::string SelectedCharacterMenuCharacter = "Ruriz";
    std::string SelectedCharacterMenuItem;

    /// When not empty, the login scene forwards to this scene in place of logging in.
    std::string SceneToLoad;
    /// Items whose how-to-use popups are still due.
    std::deque<const ItemData*> NewUnlockedItems;
    /// Of the last match, until they have flown into the lobby's counters.
    std::optional<EndGameRewards> Rewards;
    WeakHandle<MatchLoadingPage> MatchLoadingView;

    /// Unix seconds at which the login scene last started.
    std::int64_t LoginStartTime = -1;
    bool IsFirstLogin = false;
};

} // namespace tussel
