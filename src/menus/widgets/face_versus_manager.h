#pragma once

#include "engine/scene/template.h"
#include "engine/ui/art/sprite.h"
#include "engine/ui/row_layout.h"

namespace tussel {

struct GameModeData;

/// Shows a mode's teams as a row of faces with a "vs" between them. Each is as wide as the row is high.
class FaceVersusManager final : public Component {
public:
    WeakHandle<RowLayout> Parent;
    Sprite FaceImage;
    /// Builds a label.
    Template VsTextView;
    float VsTextFontSize = 32;
    float Spacing = 0;
    float SpacingWith4Teams = 0;

    void Init(const GameModeData& mode) const;

private:
    void AddElement(const Template& build, std::string name) const;
};

} // namespace tussel
