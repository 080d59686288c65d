/*
 * Carries out the hat effects that are written onto the wearer: the giant's body radius and the
 * invisibility flag. Activation applies them and SuperDisabled takes them back, so the two calls
 * must come in pairs.
 */
#include "sim/state/hats/boost_hats.h"

#include "base/json_reader.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

// Scales the radius in the character's spec, not the current one, so repeated calls do not
// compound and a factor of 1 restores it exactly.
void ScaleBody(Character& wearer, Fixed factor) {
    wearer.DynamicBody.Shape.CircleRadius = factor * wearer.Spec().Shape.CircleRadius;
}

} // namespace

void HatGiantSpec::SuperActivated(Frame& frame, SuperAbility& super) const {
    ScaleBody(frame.OwnerOf(super), GrowthFactor);
}

void HatGiantSpec::SuperDisabled(Frame& frame, SuperAbility& super) const {
    ScaleBody(frame.OwnerOf(super), 1);
}

// An inactive super permits every action; an active one with an empty list permits none.
bool HatGiantSpec::AllowAction(const SuperAbility& super, CharacterActionType action) const {
    const auto& allowed = AllowedActionsWhileActive;
    return !super.IsActive || std::find(allowed.begin(), allowed.end(), action) != allowed.end();
}

void HatGiantSpec::Validate(const JsonReader& reader) const {
    reader.Require(GrowthFactor > 0, "GrowthFactor", "must be above 0, or the giant has no body");
}

void HatInvisibilitySpec::SuperActivated(Frame& frame, SuperAbility& super) const {
    frame.OwnerOf(super).Fields.Invisible = true;
}

void HatInvisibilitySpec::SuperDisabled(Frame& frame, SuperAbility& super) const {
    frame.OwnerOf(super).Fields.Invisible = false;
}

} // namespace tussel
