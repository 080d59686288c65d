#pragma once

/// Components that each do one small chore for the object they are on.

#include "engine/ui/images.h"

namespace tussel {

/// Copies its label's text to the labels of its direct children.
class CopyTextToChildren final : public Component {
public:
    bool RefreshEveryFrame = false;

private:
    void OnStart() override { Copy(); }
    void OnLateUpdate() override;
    void Copy();

    std::string m_previousText;
};

/// Copies its label's text to its parent's label.
class CopyTextToParent final : public Component {
public:
    bool RefreshEveryFrame = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

/// Destroys its object that long after it starts, active or not; with 0, never.
class SelfDestruct final : public Component {
public:
    float SelfDestructIn = 4;

private:
    void OnStart() override;
};

/// When it is disabled, moves its targets to the top of the scene, so that they do not go with this object.
class UnparentOnDisable final : public Component {
public:
    std::vector<WeakHandle<SceneObject>> UnparentTargets;

private:
    void OnDisable() override;
};

/// Gives an object another parent, leaving it where it is in the world.
class ChangeParentOnStart final : public Component {
public:
    WeakHandle<SceneObject> MoveTarget;
    WeakHandle<SceneObject> NewParent;

private:
    void OnStart() override;
};

/// A card that shows one sprite.
class ImageCard final : public Component {
public:
    WeakHandle<Image> CardImage;

    void ChangeSprite(Sprite sprite) const { CardImage->Source = std::move(sprite); }
};

} // namespace tussel
