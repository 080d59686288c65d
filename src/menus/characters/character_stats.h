#pragma once

/// One stat of the character menu, attack or defence: the value, and what the next level would add, with an arrow.

#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/art/sprite.h"

namespace tussel {

class BouncyAnimation;
class Image;
class Label;

class CharacterStats final : public Component {
public:
    struct Look {
        Sprite Background;
        Color TextColor;
    };

    WeakHandle<Label> BaseValue;
    WeakHandle<Label> AdditionValue;
    WeakHandle<SceneObject> UpArrow;
    WeakHandle<SceneObject> DownArrow;
    WeakHandle<Image> StatsBackgroundImage;
    Look Neutral;
    Look Increase;
    Look Decrease;
    WeakHandle<BouncyAnimation> Bouncy;

    void SetValues(int baseValue, int additionValue) const;
    void Bounce() const;
};

} // namespace tussel
