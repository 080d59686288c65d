/*
 * Turns repeated trigger contacts into one press and one release per character and button. A
 * contact sets IsActivated and clears CanBeDeactivatedNextFrame, and Update sets that second flag
 * again; if it is still set at the next Update, no contact came in between and the button is
 * released. Both arrays are indexed by the character's entity index. The derived systems decide
 * only what a press and a release report.
 */
#include "sim/systems/items/trigger_button_systems.h"

#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {
namespace {

// A slot is an entity index, not a seat among the players. Null means that the character has been
// removed.
const Character* CharacterInSlot(Frame& frame, int slot) {
    for (const Character& character : frame.GetAllCharacters()) {
        if (character.EntityIndex() == slot) {
            return &character;
        }
    }
    return nullptr;
}

} // namespace

void TriggerButtonBaseSystem::Update(Frame& frame) {
    for (TriggerButton& button : frame.GetAllTriggerButtons()) {
        // The systems for both button types walk the same buttons, so without this check each
        // would also release those of the other.
        if (!IsValidTriggerButtonType(button)) {
            continue;
        }
        for (int slot = 0; slot < MAX_CHARACTERS; ++slot) {
            if (button.Fields.IsActivated[slot]) {
                ReleaseOrArm(frame, button, slot);
            }
        }
    }
}

void TriggerButtonBaseSystem::ReleaseOrArm(Frame& frame, TriggerButton& button, int slot) const {
    const Character* character = CharacterInSlot(frame, slot);
    // After a press the flags are true and false, and the first Update makes them true and true. A
    // new press clears the second flag and the cycle repeats; without one, the next Update sets
    // both to false. A missing character is released at once.
    const bool isHeld = character && !button.Fields.CanBeDeactivatedNextFrame[slot];
    button.Fields.IsActivated[slot] = isHeld;
    button.Fields.CanBeDeactivatedNextFrame[slot] = isHeld;
    // The flags are already cleared here, so the handler sees the button without this character.
    if (!isHeld) {
        OnButtonDeactivated(frame, button, character);
    }
}

void TriggerButtonBaseSystem::OnTriggerStatic(Frame& frame, StaticCollisionInfo info) {
    Character* character = Entity::CastToCharacter(info.Entity);
    if (!character || !character->Damageable.Alive) {
        return;
    }
    if (const TriggerButton* button = GetTriggerButton(frame, info.StaticData.Tag)) {
        // A slot not yet activated means that the character has just stepped on. This is read
        // before ActivateButton sets the flag, and in later ticks on the button it yields false.
        StaticTrigger(frame, *button, *character, !button->Fields.IsActivated[character->EntityIndex()]);
    }
}

TriggerButton* TriggerButtonBaseSystem::GetTriggerButton(IBotFrame& frame, std::string_view tag) const {
    // The tag leads to a button id through the zone table. The result is null both for an unknown
    // tag and for an id that no button in the frame has.
    const auto zone = std::ranges::find(m_zones, tag, &ButtonZone::Tag);
    return zone == m_zones.end() ? nullptr : GetTriggerButtonById(frame, zone->ButtonId);
}

bool TriggerButtonBaseSystem::IsValidTriggerButtonType(const TriggerButton& button) const {
    return button.Fields.Type == m_type;
}

TriggerButton* TriggerButtonBaseSystem::GetTriggerButtonById(IBotFrame& frame, int id) {
    for (TriggerButton& button : frame.GetAllTriggerButtons()) {
        if (button.Fields.Id == id) {
            return &button;
        }
    }
    return nullptr;
}

void TriggerButtonBaseSystem::StaticTrigger(Frame& frame, const TriggerButton& pressed, Character& character,
                                            bool newPlayerEntered) const {
    ActivateButton(frame, pressed.Fields.Id, character, newPlayerEntered);
}

void TriggerButtonBaseSystem::ActivateButton(Frame& frame, int id, Character& character, bool newPlayerEntered) const {
    // Several buttons may share an id, and the press goes to each of them, with newPlayerEntered
    // taken from the first.
    for (TriggerButton& button : frame.GetAllTriggerButtons()) {
        if (button.Fields.Id == id) {
            // Called before the flags change, so the handler still sees the button as it was
            // before this press.
            OnButtonActivated(frame, button, character, newPlayerEntered);
            button.Fields.IsActivated[character.EntityIndex()] = true;
            button.Fields.CanBeDeactivatedNextFrame[character.EntityIndex()] = false;
        }
    }
}

void TriggerButtonBaseSystem::SetLastTouchedCharacter(Frame& frame, int buttonId, const Character& character) {
    for (TriggerButton& button : frame.GetAllTriggerButtons()) {
        if (button.Fields.Id != buttonId) {
            continue;
        }
        if (button.IsButtonActive(frame)) {
            return;
        }
        // One entry per team, so a press by one team leaves the other team's last character in
        // place.
        button.Fields.LastTouchedPlayers[character.Fields.TeamId] = character.EntityRef();
    }
}

void TriggerButtonSystem::StaticTrigger(Frame& frame, const TriggerButton& pressed, Character& character,
                                        bool newPlayerEntered) const {
    // Must come before the base call, which marks the button as pressed: after that the button
    // would count as held and the first press would earn no credit.
    SetLastTouchedCharacter(frame, pressed.Fields.Id, character);
    TriggerButtonBaseSystem::StaticTrigger(frame, pressed, character, newPlayerEntered);
}

void TriggerButtonSystem::OnButtonActivated(Frame& frame, TriggerButton& button, Character&,
                                            bool newPlayerEntered) const {
    // Contact repeats in every tick on the button, so only the first one is passed on to the mode.
    if (newPlayerEntered && frame.Mode()) {
        frame.Mode()->OnTriggerButtonActivated(frame, button.Fields.Id);
    }
}

void TriggerButtonSystem::OnButtonDeactivated(Frame& frame, TriggerButton& button, const Character*) const {
    // While another character still holds the button, one leaving it goes unreported.
    if (!button.IsButtonActive(frame) && frame.Mode()) {
        frame.Mode()->OnTriggerButtonDeactivated(frame, button.Fields.Id);
    }
}

void CameraZoomTriggerButtonSystem::OnButtonActivated(Frame& frame, TriggerButton&, Character& character,
                                                      bool newPlayerEntered) const {
    if (newPlayerEntered) {
        // The flag is false on entering the zone and true on leaving it.
        frame.Events().CameraZoom(false, character.EntityRef());
    }
}

void CameraZoomTriggerButtonSystem::OnButtonDeactivated(Frame& frame, TriggerButton&,
                                                        const Character* character) const {
    // A removed character has no entity left to name in the event, so nothing is sent for it.
    if (character) {
        frame.Events().CameraZoom(true, character->EntityRef());
    }
}

} // namespace tussel
