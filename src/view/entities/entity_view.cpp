/*
 * Keeps view templates by asset id in a library local to the world, and runs the start-up steps of
 * view objects. A registered template names the root and adds its EntityViewRoot before it builds
 * the looks. The start-up steps read the EntityRef there to tell a live view from a preview or a
 * placed object.
 */
#include "view/entities/entity_view.h"

#include "engine/scene/world.h"

#include <map>

namespace tussel {
namespace {

struct ViewLibrary {
    std::map<std::int32_t, ViewTemplate> ById;
};

} // namespace

EntityHandle EntityViewRoot::EntityOf(const SceneObject& object) {
    const auto* view = object.Find<EntityViewRoot>();
    return view ? view->EntityRef : EntityHandle::None;
}

void RotateObjectOnStart::OnStart() {
    if (EntityViewRoot::EntityOf(Owner())) {
        StartRoutine(Turn(FromEuler(StartOffset), FromEuler(TargetOffset)));
    }
}

Routine RotateObjectOnStart::Turn(Quaternion from, Quaternion to) {
    m_rotationOffset->SetOffset(from);
    // Shows the start pose at once. With the offset alone, a smoothed view would ease into it from
    // its plain heading.
    Owner().SetRotation(Owner().Rotation() * from);
    // A RotationTime of 0 skips the loop, and with it the division.
    for (float passed = 0; passed < RotationTime;) {
        co_await Wait::NextFrame();
        passed += Time::Delta();
        m_rotationOffset->SetOffset(Nlerp(from, to, passed / RotationTime));
    }
    m_rotationOffset->SetOffset(to);
}

void LevelObject::OnStart() {
    if (const auto* view = Owner().Find<EntityViewRoot>(); view && !view->EntityRef) {
        Owner().Destroy();
    }
}

const ViewTemplate& ViewTemplates::Register(std::string name, Template build, EntityViewCreateMode mode) {
    Template buildWhole = [name, mode, build = std::move(build)](SceneObject& root) {
        root.Name = name;
        auto& view = root.Add<EntityViewRoot>();
        view.AssetGuid = name;
        view.CreateMode = mode;
        build(root);
    };
    // A second registration under the same id replaces the entry in place, so references handed
    // out earlier see the new template.
    ViewTemplate& entry = WorldLocal<ViewLibrary>().ById[AssetIdOf(name)];
    entry = {std::move(name), mode, std::move(buildWhole)};
    return entry;
}

const ViewTemplate* ViewTemplates::Find(EntityViewRef view) {
    const auto& all = WorldLocal<ViewLibrary>().ById;
    const auto found = all.find(view.Id);
    return found == all.end() ? nullptr : &found->second;
}

} // namespace tussel
