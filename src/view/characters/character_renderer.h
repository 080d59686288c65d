#pragma once

#include "app/popups/stack_object.h"
#include "engine/scene/scene_object.h"

namespace tussel {

class Camera;
class CharacterVisuals;
class RectTransform;
struct CharacterVisualData;
struct ItemData;

/// A previewed character's place on the UI stack: a popup hides the character, and a change of page destroys it.
class CharacterStackObject final : public Component, public IStackObject {
public:
    void OnAddToStack() override { Owner().SetActive(true); }
    void OnBecomeTopElement() override { Owner().SetLocalScale(1); }
    void OnCovered() override { Owner().SetLocalScale(0); }
    void OnRemoveFromStack() override;
};

/// Shows a character, or a weapon or hat alone, in a menu. scenes/kit/preview.h builds one.
/// An unknown character id gives the catalog's first character; an unknown item id shows nothing.
class CharacterRenderer final : public Component {
public:
    WeakHandle<SceneObject> CharacterParent;
    WeakHandle<SceneObject> ItemParent;
    WeakHandle<Camera> CharacterCamera;
    WeakHandle<Camera> UICamera;
    /// The rectangle that shows the character camera's texture. Without one, that camera covers the screen.
    WeakHandle<RectTransform> Picture;
    /// How far above its anchor the middle of an item floats, so that one anchor serves characters and items.
    float ItemHeight = 0;
    bool UseUIStackManager = true;

    // Each is null while there is none.
    const CharacterVisualData* GetCharacterVisualData() const { return m_characterVisualData; }
    SceneObject* GetCharacter() const;
    SceneObject* GetItem() const { return m_itemModel.Get(); }
    SceneObject* GetBone(std::string_view name) const;

    /// An empty item id gives the character's default.
    void ChangeCharacter(std::string_view characterId, std::string_view weaponId, std::string_view hatId);
    void ChangeCharacterWithoutItems(std::string_view characterId);
    void ChangeToLastUsedCharacterAndItems();
    void ChangeWeaponOnly(std::string_view weaponId);
    void ChangeHatOnly(std::string_view hatId);
    void ShowWeaponOnly(std::string_view weaponId);
    void ShowHatOnly(std::string_view hatId);
    /// Switches between the character, who then plays its preview animation, and the item.
    void ToggleCharacterRenderer(bool showCharacter);
    /// Fires a trigger or sets a boolean. Any other name is ignored.
    void SetAnimation(std::string_view name);
    void Remove3dObjects();

    /// Puts the character's feet where an object of the user interface is seen.
    void SetCharacterPosition(const SceneObject& anchor);
    /// Puts the item above that point, followed by SetupItemTransform.
    void SetItemPosition(const SceneObject& anchor, const ItemData& item);
    /// Adds the item's preview pose to the model's, so it is called once for each model.
    void SetupItemTransform(const ItemData& item, SceneObject& model);

private:
    void ReplaceCharacter(std::string_view characterId);
    void RemoveCharacter();
    /// Null for null.
    SceneObject* ShowItemOnly(const ItemData* item);
    Vector3 PointBehind(const SceneObject& anchor) const;

    const CharacterVisualData* m_characterVisualData = nullptr;
    WeakHandle<CharacterVisuals> m_characterVisuals;
    WeakHandle<SceneObject> m_itemModel;
};

} // namespace tussel
