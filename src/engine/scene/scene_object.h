#pragma once

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tussel {

/// What stays as it is when an object gets another parent.
enum class KeepPose { Local, World };
/// Which objects a search looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a pose, components and children, all of which it owns. Refer to one by WeakHandle.
class SceneObject final : public Trackable {
public:
    ~SceneObject();

    std::string Name;
    std::string Tag;
    /// 0 to 31, for cameras to filter by. A new child takes its parent's.
    int Layer = 0;

    void SetLayerRecursively(int layer);

    // Life

    bool IsActive() const { return m_active; }
    /// Active itself and all the way up, and not still being built.
    bool IsActiveInScene() const { return m_activeInScene; }
    /// Wakes, enables or disables the subtree before it returns.
    void SetActive(bool active);
    /// Takes effect, for the whole subtree, at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;
    /// Moves the object out of its scene, to where scene loads leave it alone.
    void KeepAcrossScenes();

    // Hierarchy

    /// Null only for the root of the world, which holds the scene and the kept objects.
    SceneObject* Parent() const { return m_parent; }
    /// Becomes the last child.
    void SetParent(SceneObject& parent, KeepPose keep = KeepPose::Local);
    /// Moves to the top level of the current scene, staying where it is in the world.
    void Detach();
    /// Itself included.
    bool IsWithin(const SceneObject& ancestor) const;

    std::span<const std::unique_ptr<SceneObject>> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    void MoveToLastSibling() { SetSiblingIndex(m_parent->ChildCount()); }
    void DestroyChildren();

    SceneObject& AddChild(std::string name);
    /// Makes a child and has `build(child)` fill it in. Nothing in it wakes until `build` is done.
    /// Returns what `build` returns, or else the child.
    template <class Build> decltype(auto) Instantiate(Build&& build, std::string name = {}) {
        SceneObject& child = AddSleepingChild(std::move(name));
        if constexpr (std::is_void_v<std::invoke_result_t<Build, SceneObject&>>) {
            build(child);
            child.FinishBuilding();
            return (child);
        } else {
            decltype(auto) result = build(child);
            child.FinishBuilding();
            return result;
        }
    }

    /// Calls visit(object) for this one and all below it, parents first. `visit` must not move objects.
    template <class Visit> void ForEachInSubtree(Visit&& visit, Search search = Search::IncludeInactive) {
        visit(*this);
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (search == Search::IncludeInactive || m_children[i]->m_active) {
                m_children[i]->ForEachInSubtree(visit, search);
            }
        }
    }
    SceneObject* FindChild(std::string_view name) const;
    /// Depth first, active or not.
    SceneObject* FindDescendant(std::string_view name) const;

    // Components

    /// On an object that is active in the scene, the component wakes and is enabled before this returns.
    template <std::derived_from<Component> T, class... Args> T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// The first component that is a T (a class or an interface), or null.
    template <class T> T* Find() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T> T& Get() const {
        T* found = Find<T>();
        if (!found) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }
    template <class T> T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    /// These three look at this object too.
    template <class T> T* FindInParents() const {
        T* found = Find<T>();
        return found || !m_parent ? found : m_parent->FindInParents<T>();
    }
    template <class T> T* FindInChildren(Search search = Search::ActiveOnly) {
        T* found = nullptr;
        ForEachInSubtree([&](const SceneObject& object) { found = found ? found : object.Find<T>(); }, search);
        return found;
    }
    template <class T> std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        const auto collect = [&](const SceneObject& object) {
            for (const auto& component : object.m_components) {
                if (auto* found = dynamic_cast<T*>(component.get())) {
                    all.push_back(found);
                }
            }
        };
        ForEachInSubtree(collect, search);
        return all;
    }

    // Pose, relative to the parent

    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    /// Zero is allowed.
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    // Pose, in the world

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// Looking along a zero vector changes nothing.
    void LookAlong(Vector3 direction, Vector3 up = Axis::UP);
    void LookAt(Vector3 point, Vector3 up = Axis::UP) { LookAlong(point - Position(), up); }
    Vector3 Right() const { return Rotation() * Axis::RIGHT; }
    Vector3 Up() const { return Rotation() * Axis::UP; }
    Vector3 Forward() const { return Rotation() * Axis::FORWARD; }

    const Matrix4& LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const { return Vector3(LocalToWorld() * Vector4(localPoint, 1)); }
    /// Gives 0 along an axis whose scale is zero.
    Vector3 ToLocal(Vector3 worldPoint) const;

private:
    friend class World;

    SceneObject(std::string name, SceneObject* parent);

    SceneObject& AddSleepingChild(std::string name);
    void FinishBuilding();
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> TakeFromParent();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    void InvalidateWorldPose();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* m_parent;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1};
    mutable Matrix4 m_localToWorld;
    /// When set, it is set for the whole subtree.
    mutable bool m_worldPoseStale = true;

    bool m_active = true;
    bool m_activeInScene;
    bool m_building = false;
    bool m_doomed = false;
};

} // namespace tussel
