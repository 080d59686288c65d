/*
 * Shows either a dressed character or a single item in the menus, by switching between two parent
 * objects of which ToggleCharacterRenderer activates one and hides the other. A change of
 * character replaces the whole model first, then puts weapon and hat on it, since both need a
 * model to go on, and last makes it visible in its preview animation. An item shown alone is built
 * under its own parent, while the character is merely hidden. The position methods carry a point
 * of the user interface over to the character camera, and do nothing until there is a model to
 * move.
 */
#include "view/characters/character_renderer.h"

#include "app/popups/ui_stack_manager.h"
#include "app/state/user_settings.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "menus/catalog/item_catalog.h"
#include "menus/widgets/renderer_extensions.h"
#include "menus/widgets/transform_category.h"
#include "sim/state/characters/character_spec.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_rig.h"
#include "view/characters/character_visuals.h"

#include <stdexcept>

namespace tussel {
namespace {

/// How much nearer to its camera a model is than the user interface is to its own.
constexpr float DEPTH_AHEAD_OF_INTERFACE = 2;

/// Destruction comes after drawing, and the object must not be seen together with its replacement.
void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

const Template& TemplateFor(const CharacterVisualData& character) {
    const std::string name = std::string(CharacterRig::TEMPLATE_FOLDER) + character.CharacterSpec.Settings()->View;
    const Template* found = Templates::Find(name);
    if (!found) {
        throw std::logic_error("There is no template named '" + name + "'.");
    }
    return *found;
}

} // namespace

void CharacterStackObject::OnRemoveFromStack() {
    Discard(Owner());
}

// The model is not stored by itself but reached through its visuals, so clearing that one handle
// means there is no character.
SceneObject* CharacterRenderer::GetCharacter() const {
    return m_characterVisuals ? &m_characterVisuals->Owner() : nullptr;
}

SceneObject* CharacterRenderer::GetBone(std::string_view name) const {
    return m_characterVisuals ? GetCharacter()->FindDescendant(name) : nullptr;
}

void CharacterRenderer::ChangeCharacter(std::string_view characterId, std::string_view weaponId,
                                        std::string_view hatId) {
    ReplaceCharacter(characterId);
    const CharacterVisualData& character = *m_characterVisualData;
    // An empty character id overrides the item ids as well: a weapon id given with it is ignored,
    // and the character's first weapon is shown. Falling back throws if the character's list is
    // empty.
    ChangeWeaponOnly(characterId.empty() || weaponId.empty() ? character.Weapons.at(0).UniqueId : weaponId);
    ChangeHatOnly(characterId.empty() || hatId.empty() ? character.Hats.at(0).UniqueId : hatId);
    ToggleCharacterRenderer(true);
}

void CharacterRenderer::ChangeCharacterWithoutItems(std::string_view characterId) {
    ReplaceCharacter(characterId);
    // An item that was shown before has put the character's parent away.
    CharacterParent->SetActive(true);
    ItemParent->SetActive(false);
}

void CharacterRenderer::ChangeToLastUsedCharacterAndItems() {
    // Weapon and hat are saved per character, so this id is needed first to form their keys.
    const std::string id = UserSettings::Get(Setting::SELECTED_CHARACTER);
    ChangeCharacter(id, UserSettings::Get(Setting::SelectedWeapon(id)), UserSettings::Get(Setting::SelectedHat(id)));
}

void CharacterRenderer::ReplaceCharacter(std::string_view characterId) {
    m_characterVisualData = &ItemCatalog::Current().GetCharacter(characterId);
    // The old model goes before the template is looked up, so if TemplateFor throws, no character
    // is left on show.
    RemoveCharacter();
    SceneObject& model = CharacterParent->Instantiate(TemplateFor(*m_characterVisualData));
    m_characterVisuals = model.Get<CharacterVisuals>();
    m_characterVisuals->ChangeAllMaterialsToMenuMaterials();
    m_characterVisuals->AllowBlinking(true);
    if (UseUIStackManager) {
        auto& element = model.Add<CharacterStackObject>();
        if (UIStackManager* stack = UIStackManager::Instance()) {
            stack->AddToStack(element);
        }
    }
}

void CharacterRenderer::RemoveCharacter() {
    SceneObject* model = GetCharacter();
    if (!model) {
        return;
    }
    auto* element = model->Find<CharacterStackObject>();
    // The element is missing on a model made while UseUIStackManager was off, and then only the
    // discarding below applies.
    if (UIStackManager* stack = UIStackManager::Instance(); stack && element) {
        stack->RemoveFromStack(*element);
    }
    // Under a popup the stack refuses, and the model would come back beside its successor.
    Discard(*model);
    m_characterVisuals = nullptr;
}

void CharacterRenderer::ChangeWeaponOnly(std::string_view weaponId) {
    // An id that the catalog does not know leaves the present weapon in place.
    if (const WeaponData* weapon = ItemCatalog::Current().TryToGetWeapon(weaponId); weapon && m_characterVisuals) {
        m_characterVisuals->SetupWeapon(weapon->Model);
        // Repeated because the pass in ReplaceCharacter ran before this weapon was on the model.
        m_characterVisuals->ChangeAllMaterialsToMenuMaterials();
    }
}

void CharacterRenderer::ChangeHatOnly(std::string_view hatId) {
    if (const HatData* hat = ItemCatalog::Current().TryToGetHat(hatId); hat && m_characterVisuals) {
        m_characterVisuals->SetupHat(*hat);
        m_characterVisuals->ChangeAllMaterialsToMenuMaterials();
    }
}

void CharacterRenderer::ShowWeaponOnly(std::string_view weaponId) {
    ShowItemOnly(ItemCatalog::Current().TryToGetWeapon(weaponId));
}

void CharacterRenderer::ShowHatOnly(std::string_view hatId) {
    const HatData* hat = ItemCatalog::Current().TryToGetHat(hatId);
    if (SceneObject* model = ShowItemOnly(hat)) {
        model->ForEachInSubtree([hat](SceneObject& bone) {
            // Scaling to zero collapses a listed bone with everything beneath it. The hat is not
            // null here, since ShowItemOnly returns no model for a null item.
            if (std::ranges::count(hat->ItemPreviewZeroScaleBones, bone.Name) > 0) {
                bone.SetLocalScale(0);
            }
        });
    }
}

SceneObject* CharacterRenderer::ShowItemOnly(const ItemData* item) {
    ToggleCharacterRenderer(false);
    // Switching and clearing come before the null check, so an unknown id leaves the item view
    // empty instead of showing the previous item.
    TransformCategory::DestroyChildren(*ItemParent);
    if (!item) {
        return nullptr;
    }
    const std::string& model = item->OverridingStandaloneModel.empty() ? item->Model : item->OverridingStandaloneModel;
    m_itemModel = ItemParent->AddChild(model);
    AddModel(*m_itemModel, model);
    return m_itemModel.Get();
}

void CharacterRenderer::ToggleCharacterRenderer(bool showCharacter) {
    CharacterParent->SetActive(showCharacter);
    ItemParent->SetActive(!showCharacter);
    if (showCharacter && m_characterVisualData) {
        SetAnimation(m_characterVisualData->PreviewAnimation);
    }
}

void CharacterRenderer::SetAnimation(std::string_view name) {
    Animator* animator = m_characterVisuals ? GetCharacter()->Get<CharacterActions>().GetAnimator() : nullptr;
    if (!animator) {
        return;
    }
    // The name is looked up among the parameters first, so an animator without it is left as it
    // is.
    for (const AnimatorParameter& parameter : animator->Parameters()) {
        if (parameter.Name == name && parameter.Type != AnimatorParameter::Kind::Float) {
            animator->SetBool(name, true);
        }
    }
}

void CharacterRenderer::Remove3dObjects() {
    RemoveCharacter();
    if (SceneObject* item = std::exchange(m_itemModel, nullptr).Get()) {
        Discard(*item);
    }
}

Vector3 CharacterRenderer::PointBehind(const SceneObject& anchor) const {
    // Screen z is the distance from the camera: an anchor 10 ahead of UICamera gives a point 8
    // ahead of CharacterCamera.
    const Vector3 seen = UICamera->WorldToScreen(anchor.Position()) - Axis::FORWARD * DEPTH_AHEAD_OF_INTERFACE;
    if (!Picture) {
        return CharacterCamera->ScreenToWorld(seen);
    }
    const Rect area = Picture->LocalRect();
    // Turns the anchor into a fraction of the picture, whose origin need not be its corner. With a
    // minimum of (-200, -100) and a size of 400 by 200, a local point (100, 0) becomes (300, 100),
    // and so (0.75, 0.5) in the viewport.
    const Vector2 inPicture = Vector2(Picture->Owner().ToLocal(anchor.Position())) - area.Min;
    return CharacterCamera->ViewportToWorld({inPicture / area.Size, seen.z});
}

void CharacterRenderer::SetCharacterPosition(const SceneObject& anchor) {
    if (SceneObject* model = GetCharacter()) {
        model->SetPosition(PointBehind(anchor));
    }
}

void CharacterRenderer::SetItemPosition(const SceneObject& anchor, const ItemData& item) {
    if (m_itemModel) {
        // Sets the position afresh, before SetupItemTransform adds the item's own offset to it.
        m_itemModel->SetPosition(PointBehind(anchor) + Axis::UP * ItemHeight);
        SetupItemTransform(item, *m_itemModel);
    }
}

// Makes the given model the one that SetItemPosition moves and Remove3dObjects discards. The scale
// is replaced, but rotation and position build on what the model already has.
void CharacterRenderer::SetupItemTransform(const ItemData& item, SceneObject& model) {
    m_itemModel = model;
    model.SetLocalScale(item.PreviewScale);
    model.SetLocalRotation(model.LocalRotation() * FromEuler(item.PreviewOrientation));
    model.SetLocalPosition(model.LocalPosition() + item.PreviewPosition);
    // Inactive parts are included, so that one switched on later has its menu materials too.
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        RendererExtensions::ChangeMaterialsToMenuMaterials(*renderer);
    }
}

} // namespace tussel
