/*
 * Checks the models, previews and animations that the item catalog refers to against the real
 * assets. Figure puts a character's model and animator into the current scene, so a TestWorld has
 * to exist first; StateAfter then fires a trigger, advances the animator in fixed steps and
 * reports the state reached. The model tests read the geometry directly, count triangles and
 * measure the box of an item as its preview transform places it.
 */
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "menus/catalog/item_catalog.h"
#include "support/test_world.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <cfloat>

namespace tussel::test {
namespace {

constexpr float STEP = 1.0f / 60;

/// A character's model and controller, both named after it.
struct Figure {
    explicit Figure(const CharacterVisualData& character) {
        const std::string name = ToLowerAscii(character.UniqueId);
        AddModel(Object, name);
        Object.Add<Animator>(name);
    }

    /// The state that a trigger leads to after that long.
    std::string StateAfter(const std::string& trigger, float seconds = 0.15f) {
        auto& animator = Object.Get<Animator>();
        animator.SetTrigger(trigger);
        // At 60 steps a second the default 0.15 s takes about nine steps, and 1.1 s about 66.
        for (; seconds > 0; seconds -= STEP) {
            animator.Advance(STEP);
        }
        // While a transition runs, its target is reported; the current state counts when there is
        // no next one.
        const AnimatorStateInfo next = animator.NextState();
        return std::string(next.Name.empty() ? animator.CurrentState().Name : next.Name);
    }

    // A member initialiser runs before the constructor's body, so the object is already in the
    // scene when the model and animator are added to it.
    SceneObject& Object = World::Current().Scene().AddChild("Figure");
};

// Takes the characters up to the first client-only one, which relies on the catalog listing the
// playable ones first. A playable character behind a client-only one would be left out.
std::span<const CharacterVisualData> PlayableCharacters() {
    const auto all = ItemCatalog::Current().Characters();
    return {all.begin(), std::ranges::find(all, true, &CharacterVisualData::ClientOnlyObject)};
}

std::vector<std::string> TriggersOf(const CharacterVisualData& character) {
    std::vector<std::string> triggers{
        "Attack", "Attack2", "Attack3", "GrabItem",  "ThrowItem",   "Knockout",       "Damage",
        "Dodge",  "Victory", "Loss",    "IdleGacha", "GachaReveal", "ExtraAnimation", character.PreviewAnimation};
    for (const WeaponData& weapon : character.Weapons) {
        // The number picks the pair of triggers: a weapon with id 3 adds SpecialAttackStart3 and
        // SpecialAttackAction3.
        triggers.push_back("SpecialAttackStart" + std::to_string(weapon.SpecialAttackAnimationID));
        triggers.push_back("SpecialAttackAction" + std::to_string(weapon.SpecialAttackAnimationID));
    }
    return triggers;
}

// Loading the catalog has already failed if it names a picture that is not there.
TEST(CatalogArt, EveryModelAndBoneIsThereAndWithinItsBudget) {
    const TestWorld world;
    // Three indices make one triangle, so 18000 indices count as 6000 and already miss the
    // character's limit.
    const auto triangles = [](const std::string& model) { return Model::Load(model).Geometry->Indices.size() / 3; };
    ASSERT_EQ(PlayableCharacters().size(), 5u);
    for (const CharacterVisualData& character : PlayableCharacters()) {
        SCOPED_TRACE(character.UniqueId);
        const Figure figure(character);
        EXPECT_LT(triangles(ToLowerAscii(character.UniqueId)), 6000u);
        for (const WeaponData& weapon : character.Weapons) {
            EXPECT_LT(triangles(weapon.Model), 1500u) << weapon.Model;
        }
        for (const HatData& hat : character.Hats) {
            EXPECT_LT(triangles(hat.Model), 1500u) << hat.Model;
            for (const std::string& bone : hat.ZeroScaleBones) {
                // Hats name bones of the character who wears them, so the search runs below that
                // character's own figure.
                EXPECT_TRUE(figure.Object.FindDescendant(bone)) << bone;
            }
        }
    }
}

TEST(CatalogArt, AnItemPreviewedAloneIsCentredAndOfOneSize) {
    const TestWorld world;
    std::vector<const ItemData*> items;
    std::ranges::copy(ItemCatalog::Current().Weapons(), std::back_inserter(items));
    std::ranges::copy(ItemCatalog::Current().Hats(), std::back_inserter(items));
    for (const ItemData* item : items) {
        // The box starts inside out, so the first vertex sets both corners.
        Bounds box{Vector3(FLT_MAX), Vector3(-FLT_MAX)};
        for (const MeshVertex& vertex : Model::Load(item->Model).Geometry->Vertices) {
            // The order matters: the vertex is scaled, then rotated, then moved, so the preview
            // position itself is neither scaled nor turned.
            const Vector3 point =
                item->PreviewPosition + FromEuler(item->PreviewOrientation) * (item->PreviewScale * vertex.Position);
            box = {glm::min(box.Min, point), glm::max(box.Max, point)};
        }
        const Vector3 size = box.Max - box.Min;
        const Vector3 centre = box.Center();
        // The longest side may measure 1.1 to 1.3 units, whatever the item's shape.
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), 1.2f, 0.1f) << item->Model;
        EXPECT_LT(Length(centre), 0.08f) << item->Model << " is at " << centre.x << ", " << centre.y << ", "
                                         << centre.z;
    }
}

TEST(CatalogArt, EveryTriggerPlaysSomethingThatAResetEnds) {
    const TestWorld world;
    for (const CharacterVisualData& character : PlayableCharacters()) {
        Figure figure(character);
        for (const std::string& trigger : TriggersOf(character)) {
            SCOPED_TRACE(character.UniqueId + " " + trigger);
            EXPECT_NE(figure.StateAfter(trigger), "Idle");
            // One figure plays all the triggers in turn, so this reset also gives the next trigger
            // its start from Idle.
            EXPECT_EQ(figure.StateAfter("ResetState"), "Idle");
        }
    }
}

TEST(CatalogArt, TheKnockedDownGetUpButTheDeadStayDownAndForgetLateBlows) {
    const TestWorld world;
    Figure figure(PlayableCharacters().front());
    EXPECT_EQ(figure.StateAfter("Knockout"), "Knockdown");
    // The second knockout arrives during the knockdown caused by the first, and 1.1 s is still
    // enough to be up again.
    EXPECT_EQ(figure.StateAfter("Knockout", 1.1f), "Idle");

    auto& animator = figure.Object.Get<Animator>();
    animator.SetBool("Dead", true);
    EXPECT_EQ(figure.StateAfter("Knockout", 2), "Die");
    // Dead is cleared before the reset. Reaching Idle afterwards shows that the blow received
    // while dead does not knock the figure down later.
    animator.SetBool("Dead", false);
    EXPECT_EQ(figure.StateAfter("ResetState"), "Idle");
}

} // namespace
} // namespace tussel::test
