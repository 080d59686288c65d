/*
 * Builds the scene that the scripted showcase test plays: a stage with two figures and, over it, a
 * canvas with a popup, a scrolling list of cards and a row of controls. The stage is made first
 * because the controls need the hero's animator. After building, the parts meet only in their
 * handlers: a card fills and shows the popup, the text field writes the greeting, and the dropdown
 * and the button drive the hero.
 */
#pragma once

#include "base/unicode.h"
#include "engine/animation/animator.h"
#include "engine/animation/video_stage.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/video_player.h"
#include "menus/widgets/blur.h"
#include "scenes/kit/ui.h"

namespace tussel::test {

/// Two figures and a fire in an arena. Returns the hero's animator.
inline Animator& BuildShowcaseStage(SceneObject& root) {
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.Owner().SetLocalPosition({0, 5, -8});
    // Comes after the position, since the direction to a point depends on where the camera stands.
    camera.Owner().LookAt({0, 0.6f, 0});
    camera.FieldOfView = 36;
    camera.Sky = Material::Load("sky");
    BuildActor(root.AddChild("Arena"), {.ModelName = "sample_arena"});
    SceneObject& foe = root.AddChild("Foe");
    BuildActor(foe,
               {.ModelName = "mannequin_green", .Animation = "sample", .Position = {1, 0, 0}, .Turn = {0, 215, 0}});
    AddEffect(foe.AddChild("Aura"), "sample_aura");
    SceneObject& hero = root.AddChild("Hero");
    BuildActor(hero, {.ModelName = "mannequin",
                      .Animation = "sample",
                      .Held = {{"RightHandAttachment", "sample_sword"}},
                      .Position = {-1, 0, 0},
                      .Turn = {0, 145, 0}});
    return hero.Get<Animator>();
}

/// A little of everything that the engine does: figures, particles, controls, and a video over a blurred backdrop.
inline void BuildShowcase(SceneObject& root) {
    using namespace kit;
    Animator& hero = BuildShowcaseStage(root);
    Ui canvas = MakeCanvas(root, "Canvas");
    Ui greeting = canvas.Heading("Who are you?").At(Top, 0, 48);

    PopupFrame popup = canvas.Popup("", 1104, 792);
    Ui prize = popup.Body.Heading("").At(Top);
    Ui video = popup.Body.Video().Fill({.Top = 96});
    video->SetClip("sample");
    video->Play();
    // [=] copies the handles, because the locals are gone by the time a handler runs. The back key
    // must end up here too.
    popup.Close.AsBack().OnClick([=] { popup.Root.Hidden(); });

    Ui list = canvas.Panel().Dock(Left, 360, GRID).Well().Fill({GRID, GRID + LIP, GRID, GRID}).ScrollList();
    for (const char* icon : {"coin", "gem", "key", "box", "crown", "trophy"}) {
        // The copied icon is a pointer to a string literal, so it stays good after the loop.
        list.Content().Card(ToUpper(icon), icon).Tappable().OnClick([=] {
            prize->Text = std::string("You picked the ") + icon;
            // The backdrop is blurred while the popup is still hidden, so the popup can't be part
            // of the blurred picture.
            popup.Backdrop->BlurNow();
            popup.Root.Object().SetActive(true);
        });
    }

    Ui controls = canvas.Row().At(BottomRight, GRID, GRID);
    Ui name = controls.TextField("Your name", 8);
    // Runs on one typed character at a time: nullopt drops it, and a letter is kept as its
    // capital.
    name->Filter = [](char32_t typed) { return IsLetterOrDigit(typed) ? std::optional(ToUpper(typed)) : std::nullopt; };
    name->EditEnded.Listen([=](const std::string& text) { greeting->Text = "Hello, " + text + "!"; });
    // hero is itself a reference, so [&hero] binds the animator and not the local name, which ends
    // with this function. The animator must outlive the control. pace is the index of the option,
    // so 1 means "Run".
    controls.Dropdown({"Stand", "Run"})->Changed.Listen([&hero](int pace) { hero.SetBool("Running", pace == 1); });
    controls.Button("HIT", GOLD, "sword").OnClick([&hero] { hero.SetTrigger("Attack"); });
    // Siblings are drawn in order. The list and the controls were added after the popup, so
    // without this they would cover it.
    popup.Root.Object().MoveToLastSibling();
}

} // namespace tussel::test
