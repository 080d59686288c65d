#pragma once

#include "engine/scene/color.h"
#include "engine/ui/art/sprite.h"
#include "match/results/end_game_flow.h"

namespace tussel {

class Blur;
class Camera;
class Image;
class Label;
class RectTransform;
class StatsView;
struct GameModeData;

/// One player's name under its character.
class CharacterNamePlate final : public Component {
public:
    WeakHandle<Image> Background;
    WeakHandle<Label> Text;
    Color LocalPlateColor;
    Color LocalTextColor;
    Color RegularPlateColor;
    Color RegularTextColor;

    void Setup(const std::string& name, bool isLocalCharacter);
};

/// The score line of both teams, the local team's first.
class TeamScoreResults final : public Component {
public:
    WeakHandle<Image> LocalScoreIcon;
    WeakHandle<Image> OppositeScoreIcon;
    WeakHandle<Label> ScoreText;

    void Init(const Sprite& localIcon, const Sprite& oppositeIcon, float localScore, float oppositeScore);
};

/// The first page after a match: the characters in the order of the results, scaled, turned and animated by how
/// they did, with their names, the local player's result and the scores.
class ResultsView final : public EndGamePage {
public:
    static constexpr const char* WIN_STRING = "WINNER!";
    static constexpr const char* WIN_STRING_TEAM = "WINNERS!";
    static constexpr const char* DRAW_STRING = "DRAW";
    static constexpr const char* DEFEAT_STRING = "DEFEAT";
    static constexpr float WIN_SCALE = 0.87f;
    static constexpr float DRAW_SCALE = 0.6f;
    static constexpr float DEFEAT_SCALE = 0.48f;
    static constexpr float WIN_ANIMATION_DELAY = 0.3f;
    static constexpr int POSITIONS = 4;

    struct FocusSpotWidth {
        float SoloWin = 360;
        float SoloLose = 300;
        float DuoWin = 720;
        float DuoLose = 600;
    };

    WeakHandle<StatsView> Stats;
    WeakHandle<Camera> UICamera;
    WeakHandle<Camera> CharactersCamera;
    WeakHandle<Image> BackgroundGradient;
    /// By win state: Win, Draw, Lose.
    std::array<Color, 3> Gradients;
    /// Each with one plate for each position, in order.
    WeakHandle<SceneObject> FreeForAllNamePlates;
    WeakHandle<SceneObject> Team2vs2NamePlates;
    WeakHandle<SceneObject> DrawNamePlates;
    /// Each with one label for each position.
    WeakHandle<SceneObject> PersonalPointsWithWinner;
    WeakHandle<SceneObject> PersonalPointsWithDraw;
    WeakHandle<TeamScoreResults> TeamScores;
    FocusSpotWidth FocusSpotWidths;
    WeakHandle<RectTransform> FocusSpot;
    WeakHandle<SceneObject> ResultsCharactersRoot;
    WeakHandle<SceneObject> CharacterParent;
    WeakHandle<Label> WinStateTitle;
    /// Freeze what lies behind: the arena when this page opens, and this page for the statistics when it closes.
    WeakHandle<Blur> ResultsViewBlur;
    WeakHandle<Blur> StatsViewBlur;
    /// Degrees, by position.
    std::array<float, POSITIONS> CharacterRotationsWin{20, -20, 10, -10};
    std::array<float, POSITIONS> CharacterRotationsDefeat{-15, 15, -10, 10};

    void SetupView(const EventMatchEnded& event, const ResultsCollector::Results& results,
                   std::vector<CharacterActions*> characters);

    const std::vector<EntityHandle>& CharacterEntityRefs() const { return m_characterEntityRefs; }

    /// The uniform scale of the character at that place.
    static float ScaleFor(WinState state, int position, bool freeForAll);
    /// The first of the two plates that a team's focus spot spans, and the second; a team at the last place has
    /// only the one.
    static std::pair<int, int> TeamSpotPlates(int position);

private:
    void OnPageEnter() override;
    void OnPageExit() override;
    void OnPageUpdate() override {}

    void ChooseLayouts(WinState first, int playerCount);
    void SetCharacter(CharacterActions& view, int position, WinState state);
    void PlaceFocusSpot(int position, WinState state);
    void SetupTeamScores();
    Routine PlayWinAnimation(WeakHandle<CharacterActions> view, WinState state, float delay);
    SceneObject* Plate(int position) const;

    ResultsCollector::Results m_matchResultsData;
    std::vector<CharacterActions*> m_allCharacters;
    const GameModeData* m_gameModeData = nullptr;
    std::vector<EntityHandle> m_characterEntityRefs;
    WeakHandle<SceneObject> m_namePlates;
    WeakHandle<SceneObject> m_personalPoints;
    bool m_isFreeForAllGameMode = false;
    int m_localTeamId = 0;
    bool m_firstLocalPlayerFound = false;
};

} // namespace tussel
