/*
 * Keeps the weapon models in step with the simulated character by polling it on update. Each view
 * compares what the current frame says with one remembered flag and touches the model only when
 * the two differ, so a state that is rolled back is simply corrected by a later update. Weapons
 * come back through PopWeaponBack, and the special attacks that let go of something ask
 * HasReleased when to hide it. The teleport also listens to events, for the effects and sounds at
 * its two ends.
 */
#include "view/attacks/weapon_views.h"

#include "app/audio/tussel_audio.h"
#include "base/log.h"
#include "engine/ui/ui_tweens.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "sim/state/weapons/weapon_bases.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_visuals.h"
#include "view/effects/effects.h"
#include "view/entities/sim_space.h"

namespace tussel {
namespace {

constexpr float POP_SECONDS = 0.1f;
/// Heard where the wielder leaves and where it comes back.
constexpr std::string_view TELEPORT_SOUND = "gameplay/teleport";

// Null, with an error in the log, if the character's weapon is not a launcher; callers then skip
// the release check.
const LauncherSpec* LauncherOf(const Character& character) {
    const auto* spec = dynamic_cast<const LauncherSpec*>(&character.Weapon());
    if (!spec) {
        Log::Error("The special attack of a thrown weapon's view launches nothing.");
    }
    return spec;
}

Vector3 OnTheGround(FixedVector2 position) {
    return {position.X.ToFloat(), 0, position.Y.ToFloat()};
}

} // namespace

void PopWeaponBack(CharacterVisuals& visuals, std::string_view tag, float delay) {
    visuals.SetWeaponEnabled(true, tag);
    if (SceneObject* weapon = visuals.Weapon()) {
        // The weapon is enabled at once but at scale zero, so it stays unseen until the delay is
        // over and the tween starts.
        weapon->SetLocalScale(0);
        Tweens::Scale(*weapon, 1, POP_SECONDS).Delayed(delay);
    }
}

bool HasReleased(const Character& character, const LauncherSpec& spec) {
    // The timer counts down from the action time, so this asks whether the activation time has
    // passed, with 0.01 seconds of tolerance. For an action of 1 second that activates at 0.3, it
    // holds from a timer of 0.71 downwards.
    return character.ActionInfo.CurrentAction == CharacterActionType::HoldComplete &&
           character.ActionInfo.ActionTimer - Fixed::FromFloat(0.01f) <= spec.ActionTime() - spec.ActivationTime;
}

void BasicAttackBombView::OnUpdate() {
    const Character* character = GetCharacter();
    if (!character) {
        return;
    }
    const bool attacking = character->ActionInfo.CurrentAction == CharacterActionType::BasicAttack;
    // Once hidden, the bomb stays hidden until the current action is no longer a basic attack,
    // even though the attack timer has run out long before.
    if (m_visible && attacking && character->BasicAttack.AttackTimer <= 0) {
        Visuals().SetWeaponEnabled(false, "BasicBomb");
        m_visible = false;
    } else if (!m_visible && !attacking) {
        PopWeaponBack(Visuals(), "BasicBomb");
        m_visible = true;
    }
}

void ThrownWeaponView::OnUpdate() {
    SpecialAttackView::OnUpdate();
    const Character* character = GetCharacter();
    // The launcher is looked up only while the weapon shows; when it is hidden, the spec stays
    // null and only the way back is considered.
    const LauncherSpec* spec = character && m_visible ? LauncherOf(*character) : nullptr;
    if (spec && HasReleased(*character, *spec)) {
        Visuals().SetWeaponEnabled(false, Tag);
        m_visible = false;
    } else if (character && !m_visible && character->ActionInfo.CurrentAction != CharacterActionType::HoldComplete) {
        PopWeaponBack(Visuals(), Tag);
        m_visible = true;
    }
}

void LargeBombView::HideLargeBomb(float delayForAppear) {
    if (m_largeBombInstance) {
        m_largeBombInstance->SetActive(false);
    }
    m_largeBombVisible = false;
    // The large bomb goes at once, while the delay holds back only the ordinary one.
    PopWeaponBack(Visuals(), "LargeBomb", delayForAppear);
}

void LargeBombView::OnUpdate() {
    SpecialAttackView::OnUpdate();
    const Character* character = GetCharacter();
    if (!character) {
        return;
    }
    const ActionInfo& action = character->ActionInfo;
    if (action.LoadingSpecialAttack && !m_largeBombVisible) {
        SceneObject* hand = Visuals().WeaponParent();
        // Made at the first charge and then switched on and off. The handle is weak, so a copy
        // destroyed along with its hand is made again at the next charge.
        if (!m_largeBombInstance && hand && LargeBombView) {
            m_largeBombInstance = hand->Instantiate(LargeBombView, "LargeBomb");
            m_largeBombInstance->SetLocalPosition(Vector3(0));
        }
        Visuals().SetWeaponEnabled(false, "LargeBomb");
        if (m_largeBombInstance) {
            m_largeBombInstance->SetActive(true);
        }
        // Set even if no large bomb could be made, so that the ordinary bomb still comes back
        // through HideLargeBomb.
        m_largeBombVisible = true;
    } else if (!action.LoadingSpecialAttack && m_largeBombVisible) {
        // A charge that ends in anything but the throw gives the bomb back at once. A throw keeps
        // the large bomb in the hand until it is released, and the ordinary one then waits half a
        // second.
        if (action.CurrentAction != CharacterActionType::HoldComplete) {
            HideLargeBomb(0);
        } else if (const LauncherSpec* spec = LauncherOf(*character); spec && HasReleased(*character, *spec)) {
            HideLargeBomb(0.5f);
        }
    }
}

void TeleportView::OnEnable() {
    m_events.push_back(EventDevuRavovTeleportLeave::OnRaised.Add([this](const EventDevuRavovTeleportLeave& event) {
        if (event.Character == CharacterRef()) {
            TusselAudio::Play(TELEPORT_SOUND, Effects::Spawn(TeleportLeaveEffect, OnTheGround(event.Position)));
        }
    }));
    m_events.push_back(EventDevuRavovTeleportArrive::OnRaised.Add([this](const EventDevuRavovTeleportArrive& event) {
        if (event.Character != CharacterRef()) {
            return;
        }
        if (const Character* character = GetCharacter()) {
            TusselAudio::Play(TELEPORT_SOUND,
                              Effects::Spawn(TeleportArriveEffect, OnTheGround(event.Position),
                                             TusselFPUtils::HeadingToRotation(character->Transform2D.Rotation)));
        }
        // Played even when the character can't be found, since only the effect needs its heading.
        Actions().PlayAnimationWithSpeed("ExtraAnimation", 1);
    }));
}

void TeleportView::OnUpdate() {
    SpecialAttackView::OnUpdate();
    const Character* character = GetCharacter();
    if (!character) {
        return;
    }
    const bool between = character->SpecialAttack.AttackState == 2;
    // The flag starts out true, so the first update outside a teleport switches rendering and
    // shadow on explicitly.
    if (between != m_teleportActive) {
        Visuals().SetRenderingEnabled(!between);
        Visuals().SetShadowEnabled(!between);
        m_teleportActive = between;
    }
}

void HammerSuperHitView::OnUpdate() {
    SpecialAttackView::OnUpdate();
    const Character* character = GetCharacter();
    SceneObject* hammer = Visuals().Weapon();
    if (!character || !hammer) {
        return;
    }
    const Fixed now = SimUtil::CurrentFrame()->Time();
    const Fixed loadStart = character->ActionInfo.SpecialAttackLoadStartTime;
    const bool charging = now > loadStart && character->ActionInfo.LoadingSpecialAttack;
    const bool busy = charging || character->SpecialAttack.AttackActive;
    if (busy && !m_scaleActive) {
        const Fixed third = Fixed(1) / Fixed(3);
        // A charge first seen late starts at the size it should have by now, over a third of a
        // second: seen 1/6 of a second in, grown is 0.5 and the scale starts at 1.35. The tween
        // then covers the rest up to 1.7.
        const float grown = (FixedMath::Clamp(now - loadStart, Fixed(0), third) / third).ToFloat();
        hammer->SetLocalScale(1 + grown * (HAMMER_MAX_SCALE - 1));
        Tweens::Scale(*hammer, HAMMER_MAX_SCALE, 0.2f);
        m_scaleActive = true;
    } else if (!busy && m_scaleActive) {
        Tweens::Scale(*hammer, 1, 0.5f).Eased(Ease::CubicIn);
        m_scaleActive = false;
    }
}

} // namespace tussel
