/*
 * Ties a ground plate to its character's view and shows it only while the character should be
 * seen. Death and spawn events switch it, and the update handles invisibility and attaches the
 * plate once a view exists.
 */
#include "view/hud/character_plate.h"

#include "base/log.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"

namespace tussel {

void CharacterPlate::Init(EntityRefCharacter character) {
    CharacterWidget::Init(character);
    // The character must be in the current frame; Create has looked it up just before it calls
    // Init.
    const Character& record = *SimUtil::GetCharacter(character);
    TeamPlate->Tint = SimUtil::IsFriendlyCharacter(character) ? FriendlyColor : OpponentColor;
    DirectionIndicator->Owner().SetActive(SimUtil::IsFirstLocalPlayer(record.Fields.Player));
    SetShown(record.Damageable.Alive);
    UpdatePosition();
}

void CharacterPlate::OnEnable() {
    On<EventCharacterDied>([this] { SetShown(false); });
    On<EventCharacterSpawned>([this] { SetShown(true); });
}

void CharacterPlate::OnUpdate() {
    if (const Character* character = SimUtil::GetCharacter(CharacterRef())) {
        if (InvisibilityChanged(*character)) {
            // Reappearing is not enough: a character that died while invisible keeps its plate
            // hidden.
            SetShown(!character->Fields.Invisible && character->Damageable.Alive);
        }
        UpdatePosition();
    }
}

void CharacterPlate::UpdatePosition() {
    // Reparents only when the view is a different object. A view that does not exist yet is tried
    // again in the next update.
    if (SceneObject* view = View(); view && Owner().Parent() != view) {
        Owner().SetParent(*view);
        Owner().SetLocalPosition({0, Height, 0});
        Owner().SetLocalRotation(AngleAxis(-90, Axis::RIGHT));
    }
}

void CharacterPlate::SetShown(bool shown) const {
    // Switches the renderers and not the object, so OnUpdate keeps running and can show the plate
    // again.
    TeamPlate->SetEnabled(shown);
    DirectionIndicator->SetEnabled(shown);
}

void CharacterPlateManager::OnEnable() {
    SimCallbacks::OnEnable();
    CreateOn<EventCharacterCreated>();
}

void CharacterPlateManager::OnCharacterMissing() const {
    Log::Error("Failed to find character in frame, cancelling plate creation!");
}

} // namespace tussel
