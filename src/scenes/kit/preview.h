#pragma once

/// 3D characters and items in a page:
///
///     PreviewFrame preview = kit::Preview(page, 816);
///     preview.Picture.At(Center);
///     lobby->Preview = preview.Renderer;
///     lobby->CharacterParent = preview.Stand;

#include "scenes/kit/ui.h"
#include "view/characters/character_renderer.h"

namespace tussel::kit {

struct PreviewFrame {
    /// See-through, and drawn in its turn like any other picture. A character is a little over half its height.
    Ui<RawImage> Picture;
    /// Where models stand unless they are moved: the anchor for SetCharacterPosition and SetItemPosition, and the
    /// place for a shadow or a pedestal.
    Ui<> Stand;
    CharacterRenderer& Renderer;
};

/// A square preview whose character takes part in the UI stack. `parent` has to be on a canvas already.
PreviewFrame Preview(const UiNode& parent, float size);

/// A preview outside the canvas and the stack, for a RendererTexturePooling. Cards show its camera's TargetTexture.
CharacterRenderer& MakeOffstagePreview(SceneObject& parent, int pixels);

} // namespace tussel::kit
