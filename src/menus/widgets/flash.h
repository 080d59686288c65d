#pragma once

#include "engine/ui/images.h"

namespace tussel {

/// A white flash, on an image that is inactive in between. Put it on another object than the image.
class Flash final : public Component {
public:
    /// Up and down together.
    float FlashLength = 0.4f;
    float MaxAlpha = 0.8f;
    WeakHandle<Image> FlashImage;

    void FlashNow() { Start(true, true); }
    /// Leaves the image lit.
    void BrightUp() { Start(true, false); }
    void DimDown() { Start(false, true); }
    void Deactivate() const { FlashImage->Owner().SetActive(false); }

private:
    void Start(bool rises, bool falls);
    Routine Run(bool rises, bool falls);
};

} // namespace tussel
