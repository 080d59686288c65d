#pragma once

#include "engine/ui/images.h"

namespace tussel {

class Camera;
class RenderTexture;

/// Freezes what cameras see into a small picture, shows it in a raw image and blurs it: the backdrop of a popup.
class Blur final : public Component {
public:
    std::string MaterialName = "blur";
    /// The strength of the last pass; the ones before it lead up to it.
    float BlurAmount = 15;
    int BlurIterations = 12;
    /// The picture's size, as a share of the screen's.
    float TextureScaleFactor = 0.25f;
    WeakHandle<RawImage> UiImage;
    /// Drawn in order. With none, it is the cameras that are drawing to the screen.
    std::vector<WeakHandle<Camera>> Cameras;
    /// Otherwise the blur deepens by one pass a frame.
    bool RenderOnOneFrame = false;
    /// Set it to blur now.
    bool DebugRenderImmediately = false;

    void BlurNow();
    void ChangeTargetImage(RawImage& image) { UiImage = image; }

private:
    void OnUpdate() override;
    void BlurOneRound();

    std::shared_ptr<RenderTexture> m_picture;
    /// What a pass reads while it draws into the picture.
    std::shared_ptr<RenderTexture> m_composition;
    /// The number of the next pass, while there is one.
    std::optional<int> m_nextPass;
};

} // namespace tussel
