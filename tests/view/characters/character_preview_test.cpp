/*
 * Tests the preview that shows a character or an item inside a menu page. The fixture builds a
 * page under a stage, and each test but one puts preview frames on it, drives their renderers by
 * catalog ids and then inspects the resulting scene: model names, active flags, scales and where
 * things land in the preview camera's viewport. The remaining test plays actions on bare character
 * views. Changes that take effect with a frame are checked after a step, while those checked
 * without one must hold at once.
 */
#include "app/popups/ui_stack_manager.h"
#include "app/state/user_settings.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "menus/catalog/item_catalog.h"
#include "scenes/kit/preview.h"
#include "sim/state/characters/character_spec.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_visuals.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

using namespace kit;

class CharacterPreviews : public testing::Test {
protected:
    static Ui<> BuildPage(SceneObject& root) {
        root.Add<UIStackManager>();
        const Ui page = MakeCanvas(root, "Canvas").Group("Page");
        page.Backdrop();
        return page;
    }

    // Asks the renderer on each call, so it follows a change of character. One must be present, as
    // the result is not checked for null.
    static CharacterVisuals& Shown(const PreviewFrame& frame) {
        return frame.Renderer.GetCharacter()->Get<CharacterVisuals>();
    }

    // Members are built in the order of declaration, so the stage has to come before the page,
    // which is put into the current world.
    test::Stage Stage;
    const Ui<> Page = World::Current().Scene().Instantiate(BuildPage);
    const ItemCatalog& Catalog = ItemCatalog::Current();
};

TEST_F(CharacterPreviews, ShowsWhatWasAskedForOrElseTheDefaults) {
    struct Case {
        const char* Character;
        const char* Weapon;
        const char* Hat;
        const char* WeaponModel;
        const char* HatModel;
    };
    const PreviewFrame frame = Preview(Page, 816);
    // The first two rows both ask for Hat2_Dadi, but only the second gets hat_metal: without a
    // character the hat asked for is not used either. The third shows that a character may hold
    // another's weapon, and that an unknown hat means a bare head, not a default one.
    for (const Case& row : {Case{"", "Weapon2_Dadi", "Hat2_Dadi", "weapon_sword_dash", "hat_berserk"},
                            Case{"Dadi", "", "Hat2_Dadi", "weapon_hammer_spin", "hat_metal"},
                            Case{"Dadi", "Weapon2_Vor", "NoSuchHat", "weapon_spear_throw", ""}}) {
        frame.Renderer.ChangeCharacter(row.Character, row.Weapon, row.Hat);
        // Checked before the step, so the previous character must already be out of the search and
        // not merely due to go.
        EXPECT_EQ(World::Current().FindAll<CharacterVisuals>().size(), 1);
        Stage.Step();
        EXPECT_EQ(Shown(frame).Weapon()->Name, row.WeaponModel);
        EXPECT_EQ(Shown(frame).Hat() ? Shown(frame).Hat()->Name : "", row.HatModel);
        EXPECT_TRUE(Shown(frame).Weapon()->Get<Renderer>().Materials()[0]->Name.ends_with("_Menu"));
    }

    UserSettings::SelectLoadout("Vor", "Weapon2_Vor", "Hat2_Vor");
    frame.Renderer.ChangeToLastUsedCharacterAndItems();
    // Changes the hat alone; the weapon must still be the one from the loadout, whose model the
    // third row above also showed.
    frame.Renderer.ChangeHatOnly("Hat1_Vor");
    Stage.Run(0.5);
    Stage.Shot("preview");
    EXPECT_EQ(frame.Renderer.GetCharacterVisualData()->UniqueId, "Vor");
    EXPECT_EQ(Shown(frame).Weapon()->Name, "weapon_spear_throw");
    // One child means that the new hat took the place of the loadout's hat instead of being added
    // to it.
    EXPECT_EQ(frame.Renderer.GetBone("Skeleton_HeadAttachment")->ChildCount(), 1);

    frame.Renderer.ShowWeaponOnly("Weapon1_Vor");
    // The character is hidden but still there, so it can be dereferenced. The same goes for the
    // item three lines on.
    EXPECT_FALSE(frame.Renderer.GetCharacter()->IsActiveInScene());
    frame.Renderer.ChangeCharacterWithoutItems("Daroro");
    EXPECT_TRUE(frame.Renderer.GetCharacter()->IsActiveInScene());
    EXPECT_FALSE(frame.Renderer.GetItem()->IsActiveInScene());
    frame.Renderer.Remove3dObjects();
    EXPECT_FALSE(frame.Renderer.GetCharacter() || frame.Renderer.GetItem());
}

TEST_F(CharacterPreviews, IsHiddenWhileCoveredAndGoesWithItsPage) {
    const PreviewFrame frame = Preview(Page, 816);
    auto& cover = World::Current().Scene().AddChild("Cover").Add<CharacterStackObject>();
    frame.Renderer.ChangeCharacter("Dadi", "", "");
    UIStackManager::Instance()->AddToStack(cover);
    // Covering shrinks the character to nothing without removing it, and this must happen at once,
    // as no step is run in between.
    EXPECT_EQ(frame.Renderer.GetCharacter()->LocalScale(), Vector3(0));
    UIStackManager::Instance()->RemoveFromStack(cover);
    EXPECT_EQ(frame.Renderer.GetCharacter()->LocalScale(), Vector3(1));

    // The stack is emptied first, so that what follows is due to the hidden page and not to
    // something lying on top of it.
    UIStackManager::Instance()->Clear();
    Page.Hidden();
    Stage.Step();
    EXPECT_FALSE(frame.Renderer.GetCharacter());
    EXPECT_FALSE(frame.Renderer.CharacterCamera->IsEnabled());

    Page.Object().Destroy();
    Stage.Step();
    EXPECT_FALSE(World::Current().Find<CharacterRenderer>());
}

TEST_F(CharacterPreviews, StandsWhereItsAnchorIsSeen) {
    const PreviewFrame frame = Preview(Page, 800);
    frame.Picture.At(Left, 100);
    frame.Renderer.ChangeCharacter("Vevaz", "", "");
    const SceneObject& character = *frame.Renderer.GetCharacter();
    // Taken before the step and compared after it: putting the character on the stand that the
    // frame came with must not move it.
    const Vector3 unmoved = character.Position();
    Stage.Step();
    frame.Renderer.SetCharacterPosition(frame.Stand.Object());
    EXPECT_LT(Length(character.Position() - unmoved), 1e-3);

    // The anchor lies 200 to the right of the centre of a picture 800 wide, which is 0.5 + 200 /
    // 800 = 0.75 of the viewport. The height stays at 0.5, and 8 is the depth expected from the
    // camera.
    frame.Renderer.SetCharacterPosition(frame.Picture.Box(0, 0).At(Center, 200, 0).Object());
    EXPECT_LT(Length(frame.Renderer.CharacterCamera->WorldToViewport(character.Position()) - Vector3(0.75, 0.5, 8)),
              1e-3);
}

TEST_F(CharacterPreviews, EveryCharacterCanPlayEveryActionWithoutAMatch) {
    for (const WeaponData* weapon : Catalog.Weapons()) {
        const CharacterVisualData& character = *Catalog.FindOwnerCharacter(weapon->UniqueId);
        SceneObject& view = World::Current().Scene().Instantiate(
            *Templates::Find("PREFABS/" + character.CharacterSpec.Settings()->View));
        auto& actions = view.Get<CharacterActions>();
        actions.PreviewStart(weapon, &character.Hats[0]);
        Stage.Step();
        // Counts through the enum's values from zero, so it relies on them having no gaps and on
        // Dodge being the last.
        for (int action = 0; action <= static_cast<int>(CharacterActionType::Dodge); ++action) {
            actions.PreviewTriggerAction(static_cast<CharacterActionType>(action));
            Stage.Step();
        }
        EXPECT_GT(actions.PreviewTriggerAction(CharacterActionType::BasicAttack), 0) << weapon->UniqueId;
        EXPECT_TRUE(actions.GetAnimator()->HasParameter(character.PreviewAnimation));
        view.Destroy();
    }
    // Looked at once, after all the weapons, so a complaint from any of the views fails the test.
    EXPECT_EQ(Stage.Log.Count("parameter"), 0);
}

TEST_F(CharacterPreviews, EveryCharacterAndItemFitsItsPicture) {
    constexpr int COLUMNS = 9;
    const Ui grid = Page.Grid(COLUMNS, 6).At(Center);
    std::vector<PreviewFrame> frames;
    // Appends a frame and returns its renderer, which is why frames.back() below is the picture
    // just made. The previews share one page, so they do not follow the UI stack.
    const auto add = [&]() -> CharacterRenderer& {
        frames.push_back(Preview(grid.Well().Size(206), 206));
        frames.back().Renderer.UseUIStackManager = false;
        return frames.back().Renderer;
    };
    for (std::size_t i = 0; i < Catalog.Weapons().size(); ++i) {
        const WeaponData& weapon = *Catalog.Weapons()[i];
        // Weapons and hats are paired by index, so the catalog needs at least as many hats as
        // weapons.
        const HatData& hat = *Catalog.Hats()[i];
        add().ChangeCharacter(Catalog.FindOwnerCharacter(weapon.UniqueId)->UniqueId, weapon.UniqueId, hat.UniqueId);
        add().ShowWeaponOnly(weapon.UniqueId);
        frames.back().Renderer.SetItemPosition(frames.back().Stand.Object(), weapon);
        add().ShowHatOnly(hat.UniqueId);
        frames.back().Renderer.SetItemPosition(frames.back().Stand.Object(), hat);
    }
    Stage.Run(4);
    Stage.Shot("previews");

    for (const PreviewFrame& frame : frames) {
        for (const MeshRenderer* mesh : frame.Renderer.Owner().FindAllInChildren<MeshRenderer>()) {
            const auto isSeen = [&frame](Vector3 point) {
                // What the camera sees spans 0 to 1 both ways in the viewport, so a single vertex
                // beyond that fails its mesh.
                return Rect{{0, 0}, {1, 1}}.Contains(frame.Renderer.CharacterCamera->WorldToViewport(point));
            };
            EXPECT_TRUE(std::ranges::all_of(mesh->PosedPositions(), isSeen)) << mesh->Owner().Name;
        }
    }
}

} // namespace
} // namespace tussel
