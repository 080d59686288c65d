#pragma once

#include "base/battle_type.h"
#include "engine/scene/color.h"
#include "engine/ui/art/sprite.h"

namespace tussel {

/// What the client shows of a game mode, and what it needs to start one.
struct GameModeData {
    enum class StatType {
        Kills,
        Deaths,
        DamageDealt,
        DamageTaken,
        ArenaCoins,
        MaxCoinsCollected,
        CoinsDropped,
        Goals,
        ApplesCarriedToHatch,
        ApplesScoredWithButton,
    };

    /// The backend's items for this mode: the one that unlocks it, and the count of its keys.
    std::string UnlockItem() const { return "GameMode_" + ID; }
    std::string KeyItem() const { return "Key_" + ID; }
    int PlayerCount() const;

    std::string ID;
    std::string Name;
    std::string Subtitle;
    Color ThemeColor;
    Color DarkerThemeColor;
    Sprite GameModeImage;
    Sprite Icon;
    /// The name of a video clip.
    std::string VideoTutorial;
    /// The string id of the SimMap.
    std::string MapData;
    Sprite LocalTeamScoreIcon;
    Sprite OppositeTeamScoreIcon;
    std::string ShortModeInstructions;
    std::string BackgroundMusic;
    bool NamesEnabled = true;
    /// In a local match, every seat but the player's is taken by a bot.
    bool BotsEnabled = true;
    std::vector<StatType> VisibleStats;
    /// Players a team.
    std::vector<int> TeamSizes;
    std::string Description;
    tussel::BattleType BattleType = tussel::BattleType::Zozavuzevud;
};

/// The three competitive modes, then the training room and the tutorial. From content/catalog/game_modes.json.
class GameModeCollection {
public:
    GameModeCollection();
    explicit GameModeCollection(std::vector<GameModeData> gameModes) : m_gameModes(std::move(gameModes)) {}
    static const GameModeCollection& Current();

    const std::vector<GameModeData>& GameModes() const { return m_gameModes; }
    /// The first mode, for an unknown id.
    const GameModeData& GetGameMode(std::string_view uid) const;
    /// The first mode of that type, which is the competitive one; null if there is none.
    const GameModeData* FindByBattleType(BattleType type) const;

private:
    std::vector<GameModeData> m_gameModes;
};

} // namespace tussel
