#pragma once

/// Every character of the catalog as a card: those held with their level and power points, the others locked with
/// the league that unlocks them, or as coming soon. A held card opens the character menu. Nothing is kept between
/// visits: the cards are built on entry and destroyed on exit.

#include "app/pages/main_menu_page.h"
#include "engine/scene/template.h"

namespace tussel {

class CharacterCard;
class Label;
class ScrollView;

class CharacterCollectionPage final : public MainMenuPage {
public:
    WeakHandle<ScrollView> ScrollViewArea;
    WeakHandle<SceneObject> GridLayout;
    TemplateOf<CharacterCard> CardView;
    WeakHandle<Label> UnlockedCharactersCount;
    WeakHandle<Label> TotalCharactersCount;

    void OnEnter() override;
    void OnExit() override;
    void OnCharacterCardClick(CharacterCard& card);
};

} // namespace tussel
