/*
 * Keeps a tree of nodes in which each parent owns its children, and two derived states that follow
 * from the ancestors: activity in the scene and the world matrix. A change of activity is pushed
 * down the subtree at once, and the components' hooks run after all flags are set. A change of
 * pose only marks matrices stale, and LocalToWorld rebuilds them when asked. Destroy merely queues
 * the object, and the world frees it later.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tussel {
namespace {

// Divides axis by axis, with 0 where the divisor is 0: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vector3 DivideOrZero(Vector3 a, Vector3 b) {
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y, b.z == 0 ? 0 : a.z / b.z};
}

} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : Name(std::move(name)), Layer(parent ? parent->Layer : 0), m_parent(parent),
      m_activeInScene(!parent || parent->m_activeInScene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayerRecursively(int layer) {
    ForEachInSubtree([layer](SceneObject& object) { object.Layer = layer; });
}

void SceneObject::SetActive(bool active) {
    m_active = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    // The flag keeps an object from being queued twice.
    if (!std::exchange(m_doomed, true)) {
        World::Current().m_doomedObjects.emplace_back(this);
    }
}

bool SceneObject::IsBeingDestroyed() const {
    return m_doomed || (m_parent && m_parent->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    SetParent(World::Current().Kept(), KeepPose::World);
}

void SceneObject::SetParent(SceneObject& parent, KeepPose keep) {
    // The root has no parent to be taken from, and a move below itself would cut the subtree off
    // in a ring that owns itself.
    if (!m_parent || parent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("'{}' cannot become a child of '{}'.", Name, parent.Name));
    }
    // Reads the old world pose before m_parent changes. Without rotation, an object at x = 14 with
    // scale 1 gets local x = 2 and scale 0.5 under a parent at x = 10 with scale 2.
    if (keep == KeepPose::World) {
        const Vector3 scale = DivideOrZero(WorldScale(), parent.WorldScale());
        const Quaternion rotation = Inverse(parent.Rotation()) * Rotation();
        m_localPosition = parent.ToLocal(Position());
        m_localRotation = rotation;
        m_localScale = scale;
    }
    // TakeFromParent still needs the old m_parent, so the pointer changes afterwards.
    parent.m_children.push_back(TakeFromParent());
    m_parent = &parent;
    InvalidateWorldPose();
    for (Component* component : FindAllInChildren<Component>(Search::IncludeInactive)) {
        component->Call(&Component::OnParentChanged);
    }
    RefreshActivity();
}

void SceneObject::Detach() {
    SetParent(World::Current().Scene(), KeepPose::World);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = TakeFromParent();
    auto& siblings = m_parent->m_children;
    // The object is already out of the list, so the count is one less: of four siblings three
    // remain, and an index of 9 becomes 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

void SceneObject::DestroyChildren() {
    // Destroy only queues, so the list does not change under the loop.
    for (const auto& child : m_children) {
        child->Destroy();
    }
}

SceneObject& SceneObject::AddChild(std::string name) {
    // The constructor is private, which rules out std::make_unique.
    return *m_children.emplace_back(new SceneObject(std::move(name), this));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find_if(m_children, [name](const auto& child) { return child->Name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        if (SceneObject* found = child->Name == name ? child.get() : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    m_localRotation = rotation;
    InvalidateWorldPose();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    m_localScale = scale;
    InvalidateWorldPose();
}

Quaternion SceneObject::Rotation() const {
    // Built from the rotations alone, because the world matrix has scale mixed in.
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vector3 SceneObject::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAlong(Vector3 direction, Vector3 up) {
    if (Normalized(direction) != Vector3()) {
        SetRotation(LookRotation(direction, up));
    }
}

const Matrix4& SceneObject::LocalToWorld() const {
    // Asking the parent first refreshes every stale ancestor, so a fresh matrix never sits below a
    // stale one. InvalidateWorldPose relies on that when it stops early.
    if (std::exchange(m_worldPoseStale, false)) {
        const Matrix4 local = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    }
    return m_localToWorld;
}

// Undoes each ancestor's move, turn and scale in that order, from the root down. Inverting the
// matrix instead would fail for a scale of zero.
Vector3 SceneObject::ToLocal(Vector3 worldPoint) const {
    const Vector3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

SceneObject& SceneObject::AddSleepingChild(std::string name) {
    SceneObject& child = AddChild(std::move(name));
    child.m_building = true;
    // The constructor took the parent's activity. Starting from false makes FinishBuilding see a
    // change and wake what was added meanwhile.
    child.m_activeInScene = false;
    return child;
}

void SceneObject::FinishBuilding() {
    m_building = false;
    RefreshActivity();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    // The owner is set before the first hook, which may ask for it.
    attached.m_owner = this;
    attached.OnAttach();
    attached.WakeIfDue();
    attached.RefreshRunning();
    return attached;
}

// Hands over ownership but leaves m_parent as it was, which SetSiblingIndex uses to put the object
// back. A caller that drops the result frees the whole subtree.
std::unique_ptr<SceneObject> SceneObject::TakeFromParent() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

// The flags change first and the hooks follow, each testing them anew: a hook may change them again.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    for (Component* component : affected) {
        component->WakeIfDue();
    }
    // A second pass, so that every affected component has had its chance to wake before the first
    // one is enabled.
    for (Component* component : affected) {
        component->RefreshRunning();
    }
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool active = m_active && !m_building && (!m_parent || m_parent->m_activeInScene);
    // If this flag stays the same, nothing below can change either, so an inactive child shields
    // its subtree. The new value is stored before the children read it.
    if (std::exchange(m_activeInScene, active) == active) {
        return;
    }
    for (const auto& component : m_components) {
        affected.push_back(component.get());
        if (!active) {
            component->StopAllRoutines();
        }
    }
    for (const auto& child : m_children) {
        child->CollectActivityChanges(affected);
    }
}

void SceneObject::InvalidateWorldPose() {
    // A stale node has only stale nodes below it, so the walk can end there.
    if (!std::exchange(m_worldPoseStale, true)) {
        for (const auto& child : m_children) {
            child->InvalidateWorldPose();
        }
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no component {}.", Name, type.name()));
}

} // namespace tussel
