#pragma once

/// What a view object is made of, and the templates that the simulation's view names stand for.

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "lockstep/records/entity_view_ref.h"
#include "sim/state/records/entity_handle.h"

namespace tussel {

/// Which frame decides whether a view exists.
enum class EntityViewCreateMode { NonVerified, Verified };

/// On the root of every view object. It is filled in before anything in the view wakes.
class EntityViewRoot final : public Component {
public:
    /// None for a preview, or for an object that was placed in the scene.
    EntityHandle EntityRef;
    /// The name of the template.
    std::string AssetGuid;
    EntityViewCreateMode CreateMode = EntityViewCreateMode::NonVerified;
    /// Roughly the seconds by which the view trails its entity. 0 switches the smoothing off.
    float InterpolatePositionSpeed = 0.1f;
    float InterpolateRotationSpeed = 0.1f;

    /// None for an object that is not the root of a view.
    static EntityHandle EntityOf(const SceneObject& object);
};

/// On a view's root: a turn that is added to its entity's heading.
class RotationOffset final : public Component {
public:
    Quaternion GetOffset() const { return m_offset; }
    void SetOffset(Quaternion offset) { m_offset = offset; }

private:
    Quaternion m_offset;
};

/// Turns a new view from one offset to another, such as a gem that tumbles off its rock.
class RotateObjectOnStart final : public Component {
public:
    /// Euler angles.
    Vector3 StartOffset;
    Vector3 TargetOffset;
    float RotationTime = 1;

private:
    void OnAttach() override { m_rotationOffset = Owner().GetOrAdd<RotationOffset>(); }
    void OnStart() override;
    Routine Turn(Quaternion from, Quaternion to);

    WeakHandle<RotationOffset> m_rotationOffset;
};

/// On an object placed in a map's scene: it goes if it is a view that no entity stands behind.
class LevelObject final : public Component {
public:
    /// The same as in the game mode's list of level objects.
    AssetLink<struct LevelObjectSpec> LevelObjectSpec;
    int ID = 0;

private:
    void OnStart() override;
};

struct ViewTemplate {
    std::string Name;
    EntityViewCreateMode CreateMode;
    /// Builds a whole view, its EntityViewRoot included.
    Template Build;
};

/// The current world's view templates.
namespace ViewTemplates {

/// `name` is what the specs call the view, and what its objects are named. `build` finds the EntityViewRoot already
/// on the root, and makes the view face +z.
const ViewTemplate& Register(std::string name, Template build,
                             EntityViewCreateMode mode = EntityViewCreateMode::NonVerified);
/// Null when there is none.
const ViewTemplate* Find(EntityViewRef view);

} // namespace ViewTemplates
} // namespace tussel
