/*
 * Gathers touches into queued actions each drawn frame and hands them to the simulation each tick.
 * OnUpdate gives new presses to a button or a stick, turns a release of the attack stick into a
 * tap or the end of a hold, and then lets both sticks move. GetInput empties the queue and adds
 * the sticks' positions and the lasting hold flag. Frames and ticks need not alternate, so
 * m_queued may gather over several frames.
 */
#include "view/input/ui_manager.h"

#include "app/state/application_state.h"
#include "app/state/cloud_config.h"
#include "app/state/user_settings.h"
#include "engine/host/key_fingers.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_tweens.h"
#include "match/runner/sim_util.h"
#include "sim/state/combat/super_ability_spec.h"
#include "sim/state/input/input_util.h"
#include "view/characters/character_actions.h"
#include "view/entities/entity_view_updater.h"
#include "view/entities/item_views.h"

namespace tussel {
namespace {

/// Pulled further than this, the attack stick loads the special attack.
constexpr float HOLD_THRESHOLD = 0.5f;

bool IsCarrying(const Character* character) {
    return character && character->IsCarryingItems();
}

std::optional<Vector2> CenterIfShown(const RectTransform& control) {
    return control.Owner().IsActiveInScene() ? std::optional(control.ScreenRect().Center()) : std::nullopt;
}

} // namespace

Input UIManager::GetInput() {
    // Swapping the queue for an empty one makes a press count for one tick, even when several
    // ticks run before the next frame.
    const Actions latched = std::exchange(m_queued, {});
    // Unlike the presses, the hold lasts across ticks: HoldStart turns it on and it stays on until
    // HoldActivate. If both arrive in one tick the activation wins, and the flag comes out false.
    m_holdActionOn = (m_holdActionOn || latched.HoldStart) && !latched.HoldActivate;

    const Vector2 move = MoveJoystick->GetInput();
    const Vector2 aim = AttackJoystick->GetInput();
    // The attack stick gives an angle only during a hold or while carrying. In its dead zone there
    // is no direction to take one from.
    const bool aiming = (m_holdActionStarted || IsCarrying(SimUtil::GetLocalCharacter())) && aim != Vector2();
    return {.MovementX = InputUtil::CompressMovement(Fixed::FromFloat(move.x)),
            .MovementY = InputUtil::CompressMovement(Fixed::FromFloat(move.y)),
            .ForceRotationAngle =
                aiming ? InputUtil::CompressAngle(Fixed::FromFloat(std::atan2(aim.y, aim.x))) : std::uint8_t{0},
            .DodgeAction = SimButton::FromState(latched.Dodge),
            .SuperAbilityAction = SimButton::FromState(latched.SuperAbility),
            .TapAction = SimButton::FromState(latched.Tap && m_tapActionEnabled),
            .HoldActionOn = SimButton::FromState(m_holdActionOn)};
}

void UIManager::ShowControls(bool show, const std::string& tag) {
    ShowMoveJoystick(show, tag);
    ShowAttackJoystick(show, tag);
    ShowDodgeButton(show, tag);
    ShowSuperAbilityButton(show, tag);
}

// The first call with true changes nothing, as m_uiIsVisible starts out true. Switching the camera
// leaves the hide tags alone, so a control hidden by tag is still hidden when the HUD returns.
void UIManager::UpdateUIVisibilities(bool activateUI) {
    if (std::exchange(m_uiIsVisible, activateUI) == activateUI) {
        return;
    }
    UiCamera->SetEnabled(activateUI);
    for (const CharacterActions* character : World::Current().FindAll<CharacterActions>()) {
        for (SpriteRenderer* sprite : character->Owner().FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            sprite->SetEnabled(activateUI);
        }
    }
}

void UIManager::OnStart() {
    using enum ApplicationState::MatchType;
    const auto type = ApplicationState::Instance().CurrentMatchType;
    ExitButton->SetActive((type == Practice || type == PredefinedLocal) && UserSettings::Get(Setting::FTUE_COMPLETED));
    if (CloudConfig::Data().DebugMode) {
        UpdateUIVisibilities(UserSettings::Get(Setting::DEBUG_SHOW_UI));
    }
    if (type == Replay) {
        ShowControls(false, "Replay");
    }
}

void UIManager::OnUpdate() {
    const Character* character = SimUtil::GetLocalCharacter();
    GreyOutUnusable(character);
    ShowThrowIcon(character);

    // All four slots: a finger that lands as another lifts may take a slot past TouchCount, and its press still counts.
    for (int slot = 0; slot < InputManager::POINTER_COUNT; ++slot) {
        if (const auto& pointer = InputManager::Instance()->GetPointer(slot); pointer.Down) {
            RoutePress(pointer);
        }
    }
    // This must come before the sticks update: a stick clears its PointerId on release, and the
    // lifted pointer could then no longer be looked up.
    HandleAttackRelease(IsCarrying(character));
    MoveJoystick->UpdateJoystick();
    AttackJoystick->UpdateJoystick();
    // Empty-handed, a pull of 0.6 starts a hold and one of 0.5 does not. The started flag stays
    // set when the finger slides back, so letting go still ends a hold.
    if (!IsCarrying(character) && Length(AttackJoystick->GetInput()) > HOLD_THRESHOLD) {
        m_queued.HoldStart = true;
        m_holdActionStarted = true;
    }
    TellHostWhereControlsAre();
}

void UIManager::OnDestroy() {
    KeyFingers::Current().SetTargets({});
}

void UIManager::GreyOutUnusable(const Character* character) {
    DodgeIcon->Grayscale = !character || !character->CanDodge(*SimUtil::CurrentFrame());
    AttackJoystickImage->Grayscale =
        !character || !character->Hat().AllowAction(character->SuperAbility, CharacterActionType::BasicAttack);
}

void UIManager::ShowThrowIcon(const Character* character) {
    if (!IsCarrying(character)) {
        AttackJoystickImage->Source = AttackIcon;
        m_showsThrowIcon = false;
    } else if (!m_showsThrowIcon) {
        // The last item carried gives the icon. While its view cannot be found the flag stays
        // false, and the next frame tries again.
        const EntityViewRoot* view =
            EntityViewUpdater::ViewOf(character->Fields.CarriedItems[character->Fields.CarriedItemCount - 1]);
        if (const CarryableObject* item = view ? view->Owner().Find<CarryableObject>() : nullptr) {
            AttackJoystickImage->Source = item->ThrowIcon;
            m_showsThrowIcon = true;
        }
    }
}

// A button swallows a press even while it is hidden.
void UIManager::RoutePress(const InputManager::Pointer& pointer) {
    if (DodgeButtonArea->ContainsScreenPoint(pointer.Position)) {
        if (DodgeButtonArea->Owner().IsActive()) {
            m_queued.Dodge = true;
            FlashDodgeIcon();
        }
    } else if (SuperAbilityButtonArea->ContainsScreenPoint(pointer.Position)) {
        m_queued.SuperAbility |= SuperAbilityButtonArea->Owner().IsActive();
    } else if (pointer.Position.x >= Screen::Size().x / 2) {
        // On a screen 1000 wide, x = 500 already belongs to the attack stick. A press that finds
        // this stick hidden or in use is dropped, not passed to the move stick.
        if (AttackJoystick->Owner().IsActive() && !AttackJoystick->IsInUse()) {
            AttackJoystick->PointerId = pointer.PointerId;
        }
    } else if (!MoveJoystick->IsInUse()) {
        MoveJoystick->PointerId = pointer.PointerId;
    }
}

void UIManager::HandleAttackRelease(bool carrying) {
    if (!AttackJoystick->IsInUse()) {
        m_holdActionStarted = false;
        m_holdActionOn = false;
    } else if (const auto* pointer = InputManager::Instance()->FindPointer(AttackJoystick->PointerId);
               pointer && pointer->Up) {
        // Pulled to 0.7 and let go empty-handed, the stick queues HoldActivate; a short touch, or
        // a release while carrying, queues Tap. The exchange stands first so that the started flag
        // is cleared in both cases.
        const bool endsHold = std::exchange(m_holdActionStarted, false) && !carrying;
        (endsHold ? m_queued.HoldActivate : m_queued.Tap) = true;
    }
}

void UIManager::FlashDodgeIcon() {
    constexpr Color DIMMED{0.5f, 0.5f, 0.5f};
    TweenSequence(Owner())
        .Then(Tweens::Tint(*DodgeIcon, DIMMED, 0.1f))
        .Then(Tweens::Tint(*DodgeIcon, Color::WHITE, 0.1f));
}

void UIManager::TellHostWhereControlsAre() const {
    KeyFingers::Current().SetTargets({.StickCenter = CenterIfShown(*MoveJoystick->JoystickPosition),
                                      .StickReach = MoveJoystick->Ring->ScreenRect().Size.x / 2,
                                      .Space = CenterIfShown(*DodgeButtonArea),
                                      .E = CenterIfShown(*SuperAbilityButtonArea)});
}

// Hiding twice under one tag needs only one lifting, since the tags form a set, and lifting a tag
// that was not set changes nothing.
void UIManager::ShowElement(SceneObject& element, bool show, const std::string& tag) {
    std::set<std::string>& tags = m_hideTags[&element];
    if (show) {
        tags.erase(tag);
    } else {
        tags.insert(tag);
    }
    element.SetActive(tags.empty());
}

} // namespace tussel
