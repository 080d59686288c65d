#pragma once

#include "base/subscription.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "sim/state/records/entity_handle.h"

#include <array>
#include <optional>
#include <set>

namespace tussel {

class CharacterActions;
struct Character;
struct HatData;
struct WeaponData;

/// The look of one character, in a match or a menu: its weapon and hat with their views, its materials, tint and face,
/// and whether it is seen at all. In a match it dresses itself in its first frame; what is missing is skipped.
class CharacterVisuals final : public Component {
public:
    static constexpr float BLINKING_FACE_INDEX = 4;

    /// When set, the face that is always shown.
    std::optional<int> DebugFaceIndex;

    /// None in a preview, and until the first frame.
    EntityRefCharacter Entity() const { return m_entityRef; }
    SceneObject& Character() const { return Owner(); }
    /// The models, and the bones that they hang on. Null without a model.
    SceneObject* Weapon() const { return m_items[WEAPON].Object.Get(); }
    SceneObject* Hat() const { return m_items[HAT].Object.Get(); }
    SceneObject* WeaponParent() const { return Weapon() ? Weapon()->Parent() : nullptr; }
    SceneObject* HatParent() const { return Hat() ? Hat()->Parent() : nullptr; }

    /// Both replace whatever hangs on the bone.
    void SetupWeapon(std::string_view model);
    void SetupHat(const HatData& hat);
    /// An item is shown again once everyone who hid it, each under a tag of their own, has shown it.
    void SetWeaponEnabled(bool enabled, std::string_view tag) { SetItemEnabled(WEAPON, enabled, tag); }
    void SetHatEnabled(bool enabled, std::string_view tag) { SetItemEnabled(HAT, enabled, tag); }

    /// For the body and, with `changeItems`, for the weapon and hat, even those that are yet to be made.
    void ChangeMaterial(const MaterialRef& material, bool changeItems);
    void ResetMaterials();
    void ChangeAllMaterialsToMenuMaterials();
    void ChangeToMenuMaterial() { ChangeAllMaterialsToMenuMaterials(); }
    /// The colour's alpha is the tint's strength.
    void OverrideColor(Color color);
    /// Also for the shadow, and for every effect on the character.
    void SetRenderingEnabled(bool enabled);
    void SetShadowEnabled(bool enabled);

    /// Lets the eyes blink now and then.
    void AllowBlinking(bool allowed);

    // For the results page.
    /// Ends the flashes of damage and invulnerability.
    void StopBlinking();
    void StopSuperAbility();
    void ShowPrimaryWeapon();

private:
    enum RenderItem { BODY, WEAPON, HAT, ITEM_COUNT };

    struct RendererData {
        WeakHandle<Renderer> Target;
        std::vector<MaterialRef> DefaultMaterials;
    };

    struct Item {
        WeakHandle<SceneObject> Object;
        std::vector<RendererData> Renderers;
        std::set<std::string, std::less<>> HiddenBy;
    };

    void OnWake() override { FindBody(); }
    void OnEnable() override;
    void OnDisable() override { m_damaged.Reset(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void FindBody();
    void Arm(const WeaponData& weapon, CharacterActions& actions);
    template <class View> View& CreateView(const std::string& name);
    void SetupItem(RenderItem item, std::string_view model, std::string_view bone);
    void SetItemEnabled(RenderItem item, bool enabled, std::string_view tag);
    template <class Visit> void ForEachRenderer(Visit visit, int items = ITEM_COUNT);

    void UpdateEyes();
    void UpdateFace();
    void ShowFace(float face);
    void ShowCarrying(bool carrying);
    void ShowInvulnerability(bool invulnerable);
    void ShowDodging(bool dodging);
    Routine BlinkInvulnerable();
    Routine FlashDamage();

    EntityRefCharacter m_entityRef;
    std::array<Item, ITEM_COUNT> m_items;
    std::vector<WeakHandle<SceneObject>> m_zeroScaleBones;
    MaterialRef m_overridingItemMaterial;
    Subscription m_damaged;

    bool m_weaponHiddenForCarrying = false;
    bool m_dodgeEffectRunning = false;
    bool m_invulnerabilityBlinkRunning = false;
    RoutineHandle m_invulnerabilityBlinkRoutine;

    WeakHandle<SceneObject> m_faceExpressionBone;
    float m_previousFaceBonePosition = 0;
    bool m_allowBlinking = false;
    bool m_isInBlinkState = false;
    float m_timeLeftToChangeBlinkingState = 0;
};

} // namespace tussel
