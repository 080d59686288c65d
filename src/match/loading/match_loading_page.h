#pragma once

#include "base/battle_type.h"
#include "engine/scene/color.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"
#include "engine/ui/art/sprite.h"
#include "match/runner/sim_runner.h"
#include "sim/systems/bots/bot_difficulty.h"

namespace tussel {

class Camera;
class FaceVersusManager;
class RectTransform;
class Image;
class ItemSelection;
class Label;
class RowLayout;
struct GameModeData;
struct RelayPlayer;

/// The one mark of the ready handshake: a player's map has loaded.
namespace PlayerReadyExtension {
constexpr const char* PLAYER_READY_PROP = "isReady";
void SetReady();
bool IsReady(const RelayPlayer& player);
} // namespace PlayerReadyExtension

/// One card of the versus view.
class MatchLoadingCharacterCard final : public Component {
public:
    WeakHandle<SceneObject> LocalCharacterIndicator;
    WeakHandle<Image> BackgroundImage;
    WeakHandle<Image> CharacterImage;
    WeakHandle<Label> Level;
    WeakHandle<Label> Name;

    void InitializeCard(const Sprite& characterImage, int level, const std::string& name, bool localCharacter,
                        Color background);
};

/// The versus view shown while a match is prepared, and where it starts. It loads the map behind itself, for its
/// root outlives scene loads; once the map is in and every player of the room says so (or the relay says not to
/// wait), it starts the runner with the bot slots that this device plays, and hands over to item selection.
class MatchLoadingPage final : public Singleton<MatchLoadingPage> {
public:
    /// One player of the versus views.
    struct CharacterInformation {
        std::string PlayerId;
        /// The battle's number of the player; 100 for the one card of a local match.
        int UniquePlayerNumericId = 0;
        Sprite Icon;
        Sprite RoundIcon;
        int Level = 0;
        std::string Name;
        bool IsLocalCharacter = false;
        int TeamId = 0;
    };

    static constexpr float MIN_SHOW_TIME = 5;
    static constexpr int LOCAL_CARD_NUMERIC_ID = 100;

    /// The canvas of the whole view, hidden until a match is prepared. The page itself sits on the kept root.
    WeakHandle<SceneObject> ViewParent;
    /// What shows while loading; hidden once item selection takes over.
    WeakHandle<SceneObject> PageObject;
    WeakHandle<RowLayout> CharacterCardParent;
    TemplateOf<MatchLoadingCharacterCard> CharacterCardView;
    TemplateOf<RectTransform> VsTextView;
    /// By team count - 1.
    std::vector<float> SpacingPerTeamCount{48, 48, 24, 24};
    std::vector<float> VsTextObjectSizePerTeamCount{160, 160, 96, 96};
    std::vector<float> VsTextFontSizePerTeamCount{96, 96, 64, 64};
    Color FriendlyColor;
    Color EnemyColor;
    WeakHandle<Camera> ViewCamera;
    WeakHandle<Image> GameModeIcon;
    WeakHandle<Label> ModeNameText;
    /// The mode's seats, team by team.
    WeakHandle<FaceVersusManager> FaceVersus;
    WeakHandle<ItemSelection> ItemSelectionView;

    void SetGameMode(const GameModeData& mode);
    void ActivateMatchLoadingView();
    void StartLoading(SimRunner::StartParameters startParameters, BattleType battleType, int realPlayerCount);

    /// The local player first, then its team mates in list order, then the others in reverse list order.
    static std::vector<CharacterInformation> SortCharacters(std::vector<CharacterInformation> entries);
    /// The bots' level, from the lowest player level.
    static BotDifficulty DifficultyFor(int minPlayerLevel, int levelForMedium, int levelForHard);

    bool IsWaitingForOtherPlayers() const { return m_waitingForOtherPlayers; }
    bool HasStarted() const { return m_matchLoadingFinished; }

private:
    void OnAttach() override;
    void OnWake() override;
    void OnUpdate() override;

    void SetCharacterCards();
    std::vector<CharacterInformation> GetCharacters();
    std::vector<CharacterInformation> GetLocalCharacters();
    CharacterInformation CreateCharacterInformation(int numericId, std::string playerId, std::string name,
                                                    const std::string& characterId, int team, int level, bool local);
    bool EveryoneIsReady() const;
    void StartGame();

    BattleType m_battleType = BattleType::Zozavuzevud;
    SimRunner::StartParameters m_startParameters;
    std::optional<SceneLoad> m_mapLoadOperation;
    bool m_mapLoadDue = false;
    float m_minShowTimer = MIN_SHOW_TIME;
    bool m_waitingForOtherPlayers = false;
    bool m_matchLoadingFinished = false;
    int m_teamCount = 1;
    int m_localPlayerTeamId = 0;
    int m_minPlayerLevel = std::numeric_limits<int>::max();
    int m_myBotCount = 0;
};

} // namespace tussel
