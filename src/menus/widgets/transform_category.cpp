/*
 * Helpers that walk the scene's tree: down to find, list or destroy children, and up to name an
 * object or find its topmost ancestor. The upward walks share IsTopLevel as the place to stop.
 */
#include "menus/widgets/transform_category.h"

#include "engine/scene/world.h"

namespace tussel::TransformCategory {
namespace {

bool IsTopLevel(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    // The two roots that hold the world's objects do not count as parents, so they stay out of
    // paths and are not returned as the root of what they hold.
    return !parent || parent == &World::Current().Scene() || parent == &World::Current().Kept();
}

} // namespace

SceneObject* FindChildRecursively(const SceneObject& root, const Predicate& accepts) {
    for (const auto& child : root.Children()) {
        if (accepts(*child)) {
            return child.get();
        }
    }
    // Direct children go first, but after that each branch is searched to its end: A/X/Key is
    // found before B/Key, although it lies deeper. The root itself is not tested.
    for (const auto& child : root.Children()) {
        if (SceneObject* found = FindChildRecursively(*child, accepts)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* FindChildRecursively(const SceneObject& root, std::string_view name) {
    return FindChildRecursively(root, [name](const SceneObject& object) { return object.Name == name; });
}

std::vector<SceneObject*> GetChildren(SceneObject& parent, bool recursive) {
    std::vector<SceneObject*> children;
    for (const auto& child : parent.Children()) {
        if (!recursive) {
            children.push_back(child.get());
        } else if (child->IsActive()) {
            child->ForEachInSubtree([&](SceneObject& object) { children.push_back(&object); }, Search::ActiveOnly);
        }
    }
    return children;
}

SceneObject& GetRoot(SceneObject& child) {
    return IsTopLevel(child) ? child : GetRoot(*child.Parent());
}

std::string GetFullPath(const SceneObject& node) {
    // A button in a panel on a top-level canvas gives "Canvas/Panel/Button".
    return IsTopLevel(node) ? node.Name : GetFullPath(*node.Parent()) + "/" + node.Name;
}

void DestroyChildren(SceneObject& root, const Predicate& accepts) {
    // A list of its own, since detaching changes the children being walked. It includes inactive
    // children.
    std::vector<SceneObject*> doomed = GetChildren(root, false);
    // An empty predicate accepts every child. All are judged before the first is destroyed.
    std::erase_if(doomed, [&](const SceneObject* child) { return accepts && !accepts(*child); });
    for (SceneObject* child : doomed) {
        // Off its canvas it must not go on updating, nor wake because it has left an inactive parent.
        child->SetActive(false);
        child->Detach();
        child->Destroy();
    }
}

} // namespace tussel::TransformCategory
