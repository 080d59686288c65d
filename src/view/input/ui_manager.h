#pragma once

#include "engine/ui/images.h"
#include "sim/state/input/input.h"
#include "view/input/joystick.h"

#include <map>
#include <set>

namespace tussel {

class Camera;
struct Character;

/// The controls of a match. Each frame it routes new presses to the two buttons and the two sticks; each tick it
/// latches what has happened since into an Input, so that every press reaches exactly one tick.
class UIManager final : public Singleton<UIManager> {
public:
    WeakHandle<Joystick> MoveJoystick;
    WeakHandle<Joystick> AttackJoystick;
    WeakHandle<RectTransform> DodgeButtonArea;
    WeakHandle<RectTransform> SuperAbilityButtonArea;
    WeakHandle<Image> DodgeIcon;
    WeakHandle<Image> AttackJoystickImage;
    Sprite AttackIcon;
    WeakHandle<Camera> UiCamera;
    WeakHandle<SceneObject> ExitButton;

    /// Call it once for each tick: it consumes the presses.
    Input GetInput();

    /// A control that is hidden under several tags shows again only when all have been lifted.
    void ShowMoveJoystick(bool show, const std::string& tag) { ShowElement(MoveJoystick->Owner(), show, tag); }
    void ShowAttackJoystick(bool show, const std::string& tag) { ShowElement(AttackJoystick->Owner(), show, tag); }
    void ShowDodgeButton(bool show, const std::string& tag) { ShowElement(DodgeButtonArea->Owner(), show, tag); }
    void ShowSuperAbilityButton(bool show, const std::string& tag) {
        ShowElement(SuperAbilityButtonArea->Owner(), show, tag);
    }
    /// All four.
    void ShowControls(bool show, const std::string& tag);
    /// The whole HUD, and the plates under the characters.
    void UpdateUIVisibilities(bool activateUI);

    void SetAttackDragEnabled(bool enabled) { AttackJoystick->SetDragEnabled(enabled); }
    void SetTapActionEnabled(bool enabled) { m_tapActionEnabled = enabled; }
    bool IsMoveJoystickInUse() const { return MoveJoystick->IsInUse(); }
    bool IsAttackJoystickInUse() const { return AttackJoystick->IsInUse(); }
    /// Dodge has been pressed, and no tick has taken it yet.
    bool IsDodgeQueued() const { return m_queued.Dodge; }

private:
    /// What has happened since the last latch.
    struct Actions {
        bool Tap = false;
        bool HoldStart = false;
        bool HoldActivate = false;
        bool Dodge = false;
        bool SuperAbility = false;
    };

    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void GreyOutUnusable(const Character* character);
    void ShowThrowIcon(const Character* character);
    void RoutePress(const InputManager::Pointer& pointer);
    void HandleAttackRelease(bool carrying);
    void FlashDodgeIcon();
    void TellHostWhereControlsAre() const;
    void ShowElement(SceneObject& element, bool show, const std::string& tag);

    Actions m_queued;
    /// The attack stick has gone past the threshold during this press.
    bool m_holdActionStarted = false;
    /// The hold as the simulation knows it.
    bool m_holdActionOn = false;
    bool m_tapActionEnabled = true;
    bool m_uiIsVisible = true;
    bool m_showsThrowIcon = false;
    std::map<const SceneObject*, std::set<std::string>> m_hideTags;
};

} // namespace tussel
