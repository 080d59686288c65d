#pragma once

#include "engine/ui/images.h"

namespace tussel {

class CharacterRenderer;

/// Shows a preview in the RawImage on its object, at the screen's resolution. The preview is drawn only while the
/// picture is shown, and goes when the picture does.
class PreviewPicture final : public Component {
public:
    WeakHandle<CharacterRenderer> Preview;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
};

} // namespace tussel
