/*
 * Rebuilds a row of faces and "vs" labels from the team sizes of a game mode, using two local
 * templates that AddElement instantiates under the row.
 */
#include "menus/widgets/face_versus_manager.h"

#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/game_mode_collection.h"

namespace tussel {

void FaceVersusManager::Init(const GameModeData& mode) const {
    const Template versus = [this](SceneObject& root) {
        VsTextView(root);
        root.FindInChildren<Label>()->Format.Size = VsTextFontSize;
    };
    const Template face = [this](SceneObject& root) {
        auto& image = root.Add<Image>();
        image.Source = FaceImage;
        image.KeepAspect = true;
        image.BlocksTouches = false;
    };

    // Clears what an earlier Init built, so it can be called again for another mode.
    Parent->Owner().DestroyChildren();
    Parent->Flow.Spacing = mode.TeamSizes.size() == 4 ? SpacingWith4Teams : Spacing;
    // The label goes before every team but the first: sizes of 3 and 3 give three faces, a label
    // and three faces.
    for (std::size_t team = 0; team < mode.TeamSizes.size(); ++team) {
        if (team > 0) {
            AddElement(versus, "VsText");
        }
        for (int player = 0; player < mode.TeamSizes[team]; ++player) {
            AddElement(face, "FaceImage");
        }
    }
}

void FaceVersusManager::AddElement(const Template& build, std::string name) const {
    SceneObject& element = Parent->Owner().Instantiate(build, std::move(name));
    element.GetOrAdd<RectTransform>().SetSize(Vector2(Parent->Area().Height()));
}

} // namespace tussel
