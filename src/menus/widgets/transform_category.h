#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace tussel {

/// Searches and clean-up in the scene tree. None of the searches looks at the object that it starts from.
namespace TransformCategory {

using Predicate = std::function<bool(const SceneObject&)>;

/// The direct children first, then each child's subtree in the same way. Null when there is none.
SceneObject* FindChildRecursively(const SceneObject& root, const Predicate& accepts);
SceneObject* FindChildRecursively(const SceneObject& root, std::string_view name);
inline SceneObject* FindChildObject(const SceneObject& parent, std::string_view name) {
    return parent.FindChild(name);
}
/// The direct children, or else every active descendant, depth first.
std::vector<SceneObject*> GetChildren(SceneObject& parent, bool recursive);
template <class T> T* FindComponentInParents(const SceneObject& object) {
    return object.Parent() ? object.Parent()->FindInParents<T>() : nullptr;
}

/// The top-level object of the scene that this one is, or is below.
SceneObject& GetRoot(SceneObject& child);
/// Such as "Canvas/Panel/Button".
std::string GetFullPath(const SceneObject& node);

/// Those that the predicate accepts, or all. They leave `root` at once, and are destroyed at the end of the frame.
void DestroyChildren(SceneObject& root, const Predicate& accepts = {});

} // namespace TransformCategory

namespace ObjectExtensions {
inline bool GetActive(const SceneObject& target) {
    return target.IsActiveInScene();
}
} // namespace ObjectExtensions

} // namespace tussel
