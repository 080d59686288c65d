#pragma once

/// The choice of a character for the match that the game-mode pages have set up. A press on an owned character
/// keeps the choice in the settings and goes on to the queue.

#include "app/pages/main_menu_page.h"
#include "engine/scene/template.h"

namespace tussel {

class CharacterCard;
class ScrollView;

class CharacterSelectionPage final : public MainMenuPage {
public:
    TemplateOf<CharacterCard> CardTemplate;
    WeakHandle<ScrollView> List;
    WeakHandle<SceneObject> ListContent;
    /// One of the two is shown: back to the game-mode pages, or back to where the training room was started.
    WeakHandle<SceneObject> CloseButtonGameMode;
    WeakHandle<SceneObject> CloseButtonTraining;

    void Setup(bool isTrainingRoomMode);

    void OnEnter() override;
    void OnExit() override;

    void OnCharacterCardClick(CharacterCard& card);

    /// The league named on a locked card: that of the tier whose box first holds the character, if it is one of ours.
    static std::string UnlockTextFor(std::string_view inventoryId);

private:
    WeakHandle<CharacterCard> m_currentSelectedCard;
};

} // namespace tussel
