/*
 * Ties a preview's camera to the picture that shows it: the camera is on while the component is
 * enabled, and draws into a texture that follows the picture's size.
 */
#include "view/characters/preview_picture.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "view/characters/character_renderer.h"

namespace tussel {

void PreviewPicture::OnEnable() {
    Preview->CharacterCamera->SetEnabled(true);
}

void PreviewPicture::OnDisable() {
    if (Preview) {
        Preview->CharacterCamera->SetEnabled(false);
    }
}

void PreviewPicture::OnLateUpdate() {
    auto& image = Owner().Get<RawImage>();
    Camera& camera = *Preview->CharacterCamera;
    // At least one pixel a side, even for an empty rectangle; 100.4 units at a scale of 1.5 give
    // 151.
    const Vector2 pixels =
        glm::max(glm::round(image.Area().LocalRect().Size * Canvas::Of(Owner()).ScaleFactor()), 1.0f);
    if (camera.PixelSize() != pixels) {
        camera.TargetTexture = std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    }
    image.Source = camera.TargetTexture;
}

void PreviewPicture::OnDestroy() {
    if (Preview) {
        Preview->Owner().Destroy();
    }
}

} // namespace tussel
