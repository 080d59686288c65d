#pragma once

/// The list of competitive modes, with what locks them, and the doors to the training room and the tutorial. A mode
/// just won on the trophy road turns from locked to unlocked on the next visit.

#include "app/pages/main_menu_page.h"
#include "engine/scene/template.h"
#include "menus/catalog/game_mode_collection.h"

#include <map>

namespace tussel {

class CharacterSelectionPage;
class GameModeButton;
class GameModeInfoPage;

class GameModeSelectionPage final : public MainMenuPage {
public:
    /// No more cards than this are shown.
    static constexpr int MAX_CARDS = 3;

    /// The modes, in the order of their cards.
    const GameModeCollection* Modes = &GameModeCollection::Current();
    /// What the training room plays: it is not one of the cards.
    GameModeData TrainingModeData;
    WeakHandle<GameModeInfoPage> InfoPage;
    WeakHandle<CharacterSelectionPage> CharacterSelection;
    /// Builds one card; its copies go under the list.
    TemplateOf<GameModeButton> CardTemplate;
    WeakHandle<SceneObject> GameModeList;

    void OnEnter() override;
    void OnExit() override;

    /// The next visit shows this mode being unlocked.
    void SetGameModeToBeUnlocked(std::string uniqueId) { m_unlockedGameModeUniqueId = std::move(uniqueId); }
    /// Makes this the mode of the info page and of the match to come.
    void SetupGameModeInfoPage(const GameModeData& gameModeData);
    void StartTrainingRoom();
    void StartTutorial();

    const std::map<BattleType, WeakHandle<GameModeButton>>& Buttons() const { return m_buttons; }

private:
    Routine UnlockGameMode(WeakHandle<GameModeButton> button, GameModeData data);
    void MakeUnlocked(GameModeButton& button, const GameModeData& data);
    /// What a press on an unlocked card does.
    void ChooseMode(const GameModeData& data);
    /// The match pages read the mode of the match to come from here.
    static void HandToMatchPages(const GameModeData& mode);

    std::string m_unlockedGameModeUniqueId;
    std::map<BattleType, WeakHandle<GameModeButton>> m_buttons;
};

} // namespace tussel
