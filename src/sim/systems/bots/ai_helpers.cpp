/*
 * Gives the bots' trees their senses and their hands: searches over characters, map colliders and
 * rays on one side, and writes to the pending inputs on the other. The enemy searches run through
 * one loop and differ in the figure they compare, while the button helpers all go through one
 * guarded write. AttackCharacter joins the two sides, checking reach before it aims and presses.
 * Many distances stay squared to save a root, so a caller has to know which kind it holds.
 */
#include "sim/systems/bots/ai_helpers.h"

#include "lockstep/navigation/sim_map.h"
#include "lockstep/physics/physics_world.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/combat/super_ability_spec.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/input/input_util.h"
#include "sim/state/modes/arena_game_mode_spec.h"
#include "sim/state/modes/zezove_doru_game_mode_spec.h"
#include "sim/state/modes/zoduv_adiz_game_mode_spec.h"
#include "sim/systems/bots/ai_variables.h"
#include "sim/systems/items/trigger_button_systems.h"

namespace tussel::AIHelpers {
namespace {

// Squared, so it stands for a length of 0.1.
constexpr Fixed MIN_DIRECTION_SQUARED = 0.01_fx;
constexpr Fixed INSIDE_PROBE_RADIUS = 0.1_fx;
constexpr int PERCENT = 100;

/// An id outside the inputs changes nothing, as a write through the frame would be dropped.
template <class Change> void ChangeInput(IBotFrame& frame, int characterId, Change change) {
    const std::span<Input> inputs = frame.PendingInputs();
    if (characterId >= 0 && static_cast<std::size_t>(characterId) < inputs.size()) {
        Input& input = inputs[characterId];
        change(input);
        // Set after the change, so that no change can leave the mark out.
        input.ControlledByBot = true;
    }
}

void Press(IBotFrame& frame, int characterId, SimButton Input::*button) {
    ChangeInput(frame, characterId, [button](Input& input) { input.*button = SimButton::FromState(true); });
}

/// An enemy whose figure is no better than `start` is passed over.
template <class Figure, class Measure, class IsBetter = std::less<>>
Found<Figure> FindBestEnemy(IBotFrame& frame, int myTeamId, bool botOnly, Figure start, Measure measure,
                            IsBetter isBetter = {}) {
    // If nobody qualifies, the result is a null character with `start` as its value.
    Found<Figure> best{nullptr, start};
    for (Character& character : frame.GetAllCharacters()) {
        if (!IsEnemy(character, myTeamId) || (botOnly && !frame.WasControlledByBot(character))) {
            continue;
        }
        // The comparison is strict, so among equals the first character in the frame's order wins:
        // of squared distances 9, 4 and 4, the second is kept. A measure can rule an enemy out by
        // returning `start` itself.
        if (const Figure figure = measure(character); isBetter(figure, best.Value)) {
            best = {&character, figure};
        }
    }
    return best;
}

Fixed DistanceSquaredTo(const Character& character, FixedVector2 from) {
    return FixedVector2::DistanceSquared(character.Transform2D.Position, from);
}

/// Squared, as the distances that it is asked about.
struct SpecialRange {
    Fixed Nearest;
    Fixed Farthest;

    // Distances of 2 and 5 become 4 and 25, so an enemy 3 away, at 9, is in range. Squaring keeps
    // the order only while neither distance is negative.
    explicit SpecialRange(const SpecialAttackSpec& weapon)
        : Nearest(weapon.MinHitDistance * weapon.MinHitDistance),
          Farthest(weapon.MaxHitDistance * weapon.MaxHitDistance) {}

    bool Holds(Fixed distanceSquared) const { return distanceSquared >= Nearest && distanceSquared <= Farthest; }
};

const TriggerButton* FindTeamButton(IBotFrame& frame, const ZoduvAdizGameMode& mode, int teamId) {
    const auto& buttons = mode.Fields.TriggerButtons;
    // Contains is asked first, so that a team without a button gives null instead of a lookup of a
    // missing key.
    return buttons.Contains(teamId) ? Entity::CastToTriggerButton(frame.GetEntity(buttons[teamId])) : nullptr;
}

/// The first of the map's colliders whose tag is one of `names` and `matches`. Whether a collider matches depends on
/// its tag alone, so only the first collider of each name needs asking.
template <class Names, class Matches, class Name = std::identity>
const StaticCollider2D* FindTagged(IBotFrame& frame, const Names& names, Matches matches, Name name = {}) {
    const SimMap& map = frame.GetMap();
    const StaticCollider2D* found = nullptr;
    for (const auto& entry : names) {
        const std::string_view tag = std::invoke(name, entry);
        const StaticCollider2D* first = map.FindFirstTagged(tag);
        // Addresses stand in for the order of the map's colliders, which needs them to lie in one
        // array. `matches` comes last, so it is asked only about a collider that would replace the
        // one found.
        if (first && (!found || first < found) && matches(tag)) {
            found = first;
        }
    }
    return found;
}

/// None outside a mode that counts coins.
int CoinsOf(const ArenaGameMode* mode, const Character& character) {
    return mode && character.HasPlayer() ? ArenaGameModeSpec::CoinsOf(*mode, character) : 0;
}

} // namespace

void InputTap(IBotFrame& frame, int characterId) {
    Press(frame, characterId, &Input::TapAction);
}

void InputHold(IBotFrame& frame, int characterId) {
    Press(frame, characterId, &Input::HoldActionOn);
}

void InputDodge(IBotFrame& frame, int characterId) {
    Press(frame, characterId, &Input::DodgeAction);
}

void InputActivateSuperAbility(IBotFrame& frame, int characterId) {
    Press(frame, characterId, &Input::SuperAbilityAction);
}

void InputMovement(IBotFrame& frame, int characterId, FixedVector2 movement) {
    ChangeInput(frame, characterId, [movement](Input& input) {
        input.MovementX = InputUtil::CompressMovement(movement.X);
        input.MovementY = InputUtil::CompressMovement(movement.Y);
    });
}

void InputForceRotation(IBotFrame& frame, int characterId, FixedVector2 direction) {
    // Too short a direction gives no dependable angle, so the rotation already in the input stays.
    if (direction.SqrMagnitude() <= MIN_DIRECTION_SQUARED) {
        return;
    }
    ChangeInput(frame, characterId, [direction](Input& input) {
        input.ForceRotationAngle = InputUtil::CompressAngle(FPUtil::ForwardRotation(direction) + Fixed::PI_OVER_2);
    });
}

// Replaces each input whole, so that no movement or press carries over. A held action is the
// exception: it is written as let go and keeps its angle, so the release still points where the
// bot aimed.
void ClearPendingInput(IBotFrame& frame) {
    for (Input& input : frame.PendingInputs()) {
        Input cleared;
        if (input.HoldActionOn.IsDown()) {
            cleared.ForceRotationAngle = input.ForceRotationAngle;
            cleared.HoldActionOn = SimButton::FromState(false);
        }
        input = cleared;
    }
}

Character* FindCharacter(IBotFrame& frame, int characterId) {
    // Turned away before the search, so that a negative id can't match a character that carries
    // one.
    if (characterId < 0) {
        return nullptr;
    }
    for (Character& character : frame.GetAllCharacters()) {
        if (character.Fields.CharacterId == characterId) {
            return &character;
        }
    }
    return nullptr;
}

int GetCharacterCoinCount(IBotFrame& frame, const Character& character) {
    return CoinsOf(Entity::CastToArenaGameMode(frame.GetGameModeEntity()), character);
}

// Coins count only in the arena mode, but carried items count in any mode.
int GetCharacterStuffCount(IBotFrame& frame, const Character& character) {
    return GetCharacterCoinCount(frame, character) + character.Fields.CarriedItemCount;
}

Fixed GetHealthFraction(const Character& character) {
    const Damageable& body = character.Damageable;
    // Both are made Fixed before the division, as whole numbers would turn 30 of 120 into 0 rather
    // than 0.25. The test on MaxHealth keeps out a division by 0.
    return body.MaxHealth > 0 ? Fixed(body.Health) / Fixed(body.MaxHealth) : Fixed::ZERO;
}

// The dead are nobody's enemies, so the searches built on this pass them over.
bool IsEnemy(const Character& character, int myTeamId) {
    return character.Fields.TeamId != myTeamId && character.Damageable.Alive;
}

// The value found is a squared distance.
Found<Fixed> FindClosestEnemy(IBotFrame& frame, FixedVector2 from, int myTeamId, bool botOnly) {
    return FindBestEnemy(frame, myTeamId, botOnly, Fixed::MAX_VALUE,
                         [from](const Character& enemy) { return DistanceSquaredTo(enemy, from); });
}

Found<Fixed> FindClosestEnemyInAttackRange(IBotFrame& frame, const Character& bot, bool botOnly) {
    const Fixed basicReach = GetBasicAttackHitDistanceSquared(bot);
    const SpecialRange special(bot.Weapon());
    return FindBestEnemy(frame, bot.Fields.TeamId, botOnly, Fixed::MAX_VALUE, [&](const Character& enemy) {
        const Fixed distance = DistanceSquaredTo(enemy, bot.Transform2D.Position);
        // The two ranges may leave a gap. With a basic reach of 2 and a special range from 4 to 8,
        // an enemy 3 away has a squared distance of 9, above 4 but below 16, so it gets MAX_VALUE
        // and is never picked.
        return distance <= basicReach || special.Holds(distance) ? distance : Fixed::MAX_VALUE;
    });
}

Found<Fixed> FindClosestEnemyToAvoid(IBotFrame& frame, FixedVector2 from, int myTeamId) {
    return FindBestEnemy(frame, myTeamId, false, Fixed::MAX_VALUE, [from](const Character& enemy) {
        // An enemy that needs no avoiding gets the starting figure, which can't win the strict
        // comparison.
        return enemy.Hat().BotShouldAvoid(enemy.SuperAbility) ? DistanceSquaredTo(enemy, from) : Fixed::MAX_VALUE;
    });
}

Found<int> FindRichestEnemy(IBotFrame& frame, int myTeamId, bool botOnly) {
    // Looking at enemies changes nothing, so the mode is asked for once.
    const ArenaGameMode* mode = Entity::CastToArenaGameMode(frame.GetGameModeEntity());
    const auto stuffOf = [mode](const Character& enemy) {
        return CoinsOf(mode, enemy) + enemy.Fields.CarriedItemCount;
    };
    // Starting at 0 means that an enemy with neither coins nor items is not found, so the result
    // can be null with enemies still alive.
    return FindBestEnemy(frame, myTeamId, botOnly, 0, stuffOf, std::greater());
}

Found<Fixed> FindWeakestEnemy(IBotFrame& frame, int myTeamId, bool botOnly) {
    // Starts above any health fraction, so an enemy at full health, with a figure of 1, can still
    // be found.
    return FindBestEnemy(frame, myTeamId, botOnly, Fixed::MAX_VALUE, GetHealthFraction);
}

// In the mode with trigger buttons this looks for the hatch tied to the team's own button, and in
// the mode with goals for a goal of another team. Any other mode gives null.
const StaticCollider2D* FindHatch(IBotFrame& frame, int teamId) {
    Entity* mode = frame.GetGameModeEntity();
    if (const ZoduvAdizGameMode* gems = Entity::CastToZoduvAdizGameMode(mode)) {
        const TriggerButton* button = FindTeamButton(frame, *gems, teamId);
        return FindTagged(frame, ZoduvAdizGameModeSpec::HATCH_TAGS, [&](std::string_view tag) {
            // Without the test of `button`, a team that has none would match a hatch whose lookup
            // gives null.
            return button && ZoduvAdizGameModeSpec::GetTriggerButtonForHatch(frame, tag) == button;
        });
    }
    if (Entity::CastToZezoveDoruGameMode(mode)) {
        return FindTagged(frame, ZezoveDoruGameModeSpec::GOAL_TAGS, [&](std::string_view tag) {
            const int owner = ZezoveDoruGameModeSpec::GetTeamIdForGoal(frame, tag);
            // An owner below 0 stands for no team, and without the first test it would pass as an
            // opponent.
            return owner >= 0 && owner != teamId;
        });
    }
    return nullptr;
}

const StaticCollider2D* FindTriggerButton(IBotFrame& frame, int teamId) {
    const ZoduvAdizGameMode* gems = Entity::CastToZoduvAdizGameMode(frame.GetGameModeEntity());
    const TriggerButton* button = gems ? FindTeamButton(frame, *gems, teamId) : nullptr;
    if (!button) {
        return nullptr;
    }
    for (const auto& owned : frame.GetSystems()) {
        // Compares the exact type, which makes the static_cast below valid; a class derived from
        // TriggerButtonSystem would not be picked.
        if (const SimSystemBase& system = *owned; typeid(system) == typeid(TriggerButtonSystem)) {
            const auto& buttons = static_cast<const TriggerButtonSystem&>(system);
            return FindTagged(
                frame, buttons.Zones(),
                [&](std::string_view tag) { return buttons.GetTriggerButton(frame, tag) == button; }, &ButtonZone::Tag);
        }
    }
    return nullptr;
}

// Returns a plain distance: hits 3 and 5 away compare as 9 and 25, and the result is 3. With
// nothing hit it is the root of MAX_VALUE, which is large but not MAX_VALUE itself.
Fixed CastRay(IBotFrame& frame, FixedVector2 start, FixedVector2 end) {
    Fixed nearest = Fixed::MAX_VALUE;
    for (const PhysicsHit& hit : frame.GetScene().Linecast(start, end)) {
        nearest = FixedMath::Min(nearest, FixedVector2::DistanceSquared(start, hit.Point));
    }
    return FixedMath::Sqrt(nearest);
}

bool IsDirectlyVisible(IBotFrame& frame, FixedVector2 start, FixedVector2 end) {
    const PhysicsWorld2D& scene = frame.GetScene();
    // Only colliders on the Environment layer block this view; whatever else is on the line
    // doesn't count.
    return !scene.LinecastHitsAny(start, end, scene.Layers().GetLayerMask("Environment"));
}

// Asks what the line meets first, leaving out colliders tagged `ignoreTag`. Anything nearer with
// another tag blocks the view, and a line that meets nothing is not a view of the tag either.
bool IsDirectlyVisible(IBotFrame& frame, FixedVector2 start, FixedVector2 end, std::string_view tag,
                       std::string_view ignoreTag) {
    const StaticColliderInfo* first = nullptr;
    Fixed nearest = Fixed::MAX_VALUE;
    // SkipEntities limits the hits to static colliders, and the loop relies on that when it reads
    // StaticData without a null check.
    for (const PhysicsHit& hit :
         frame.GetScene().Linecast(start, end, CollisionLayers::ALL, QueryOptions::SkipEntities)) {
        const Fixed distance = FixedVector2::DistanceSquared(start, hit.Point);
        if (hit.StaticData->Tag != ignoreTag && distance < nearest) {
            first = hit.StaticData;
            nearest = distance;
        }
    }
    return first && first->Tag == tag;
}

bool IsInside(IBotFrame& frame, FixedVector2 point, std::string_view tag) {
    const PhysicsHitList hits =
        frame.GetScene().OverlapCircle(point, INSIDE_PROBE_RADIUS, CollisionLayers::ALL, QueryOptions::SkipEntities);
    return std::ranges::any_of(hits, [tag](const PhysicsHit& hit) { return hit.StaticData->Tag == tag; });
}

bool IsInside(IBotFrame& frame, FixedVector2 point, bool (*counts)(const StaticColliderInfo&)) {
    return frame.GetScene().OverlapCircleHitsStatic(point, INSIDE_PROBE_RADIUS, CollisionLayers::ALL, counts);
}

Fixed GetBasicAttackHitDistanceSquared(const Character& character) {
    const Fixed reach = character.BasicWeapon().HitDistance;
    return reach * reach;
}

// A plain distance, unlike the squared reach above, so the two can't be compared directly.
Fixed GetAttackDistance(const Character& character) {
    return FixedMath::Max(character.BasicWeapon().HitDistance, character.Weapon().MaxHitDistance);
}

// Returns true when the attack was put into the bot's input, which doesn't mean that it hits.
// `alwaysAttack` skips the range tests and turns even a special attack into a tap, but a dead
// target is still refused.
bool AttackCharacter(IBotFrame& frame, const Character& bot, const Character& target, BotAttack attackType,
                     bool alwaysAttack) {
    const FixedVector2 offset = target.Transform2D.Position - bot.Transform2D.Position;
    const Fixed distance = offset.SqrMagnitude();
    const bool taps =
        alwaysAttack || (attackType == BotAttack::Basic && distance <= GetBasicAttackHitDistanceSquared(bot));
    const bool holds = attackType == BotAttack::Special && SpecialRange(bot.Weapon()).Holds(distance);
    if (!target.Damageable.Alive || (!taps && !holds)) {
        return false;
    }
    // Normalized, because InputForceRotation drops short directions: an offset of 0.05 has a
    // square of 0.0025, below the limit, and the bot would attack without turning.
    InputForceRotation(frame, bot.Fields.CharacterId, offset.Normalized());
    (taps ? InputTap : InputHold)(frame, bot.Fields.CharacterId);
    return true;
}

// Takes a plain distance, not a squared one. The special attack is certain when it alone reaches,
// and left to the roll when both do.
BotAttack ChooseAttackType(IBotFrame& frame, const Character& bot, Fixed distance, int specialAttackProbability) {
    const bool basicReaches = distance <= bot.BasicWeapon().HitDistance;
    const bool specialReaches = distance >= bot.Weapon().MinHitDistance && distance <= bot.Weapon().MaxHitDistance;
    // The roll comes last, so a random number is drawn only when both attacks reach. Another order
    // would draw more often and shift the rolls that follow.
    if (specialReaches && (!basicReaches || RollPercent(frame, specialAttackProbability))) {
        return BotAttack::Special;
    }
    return basicReaches ? BotAttack::Basic : BotAttack::None;
}

bool RollPercent(IBotFrame& frame, int probability) {
    // A draw of 0.3 becomes 30, which passes for a probability of 30 or more.
    return frame.GetNextRandomFP() * PERCENT <= Fixed(probability);
}

} // namespace tussel::AIHelpers
