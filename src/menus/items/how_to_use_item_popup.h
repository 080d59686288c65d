#pragma once

/// Presents a weapon or hat that the player has just received, with the character that carries it, and offers to try
/// it in the training room. Items wait in ApplicationState::NewUnlockedItems; each is taken off the queue when it is
/// shown, so it is presented once, and the popup walks through the rest of the queue one item per close.

#include "app/popups/popup_view.h"
#include "engine/tween/tween.h"

namespace tussel {

class CharacterCircle;
class Image;
class Label;
struct ItemData;

class HowToUseItemPopup final : public PopupView {
public:
    WeakHandle<Label> ItemName;
    WeakHandle<Image> ItemImage;
    /// The owner's round portrait.
    WeakHandle<Image> CharacterPortrait;
    WeakHandle<SceneObject> WindowArea;
    std::vector<ScaleAnimationPart> ScaleAnimationParts;

    void Setup(const ItemData& itemData);
    const ItemData* Item() const { return m_itemData; }

    void OnAddToStack() override;
    void OnRemoveFromStack() override;

    void ClosePopup();
    void StartItemTutorial() const;

private:
    void Bounce() const;

    const ItemData* m_itemData = nullptr;
};

} // namespace tussel
