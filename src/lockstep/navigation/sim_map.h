#pragma once

#include "lockstep/navigation/nav_mesh.h"
#include "lockstep/physics/collision_layers.h"
#include "lockstep/physics/static_collider.h"

#include <map>

namespace tussel {

/// How a navigation mesh is baked from a map's solid colliders. `{}` is often all it takes.
struct NavMeshRecipe {
    /// How far the mesh keeps from every obstacle.
    Fixed Clearance = 0.625_fx;
    /// Points on clear ground. The mesh is what can be reached from them, which leaves out whatever lies behind the
    /// outer walls.
    std::vector<FixedVector2> Seeds{FixedVector2::ZERO};
    /// Triggers with these tags count as obstacles.
    std::vector<std::string> CutOutTags;
    /// Solid colliders with these tags do not.
    std::vector<std::string> IgnoreTags;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(NavMeshRecipe, Clearance, Seeds, CutOutTags, IgnoreTags)

/// The ground of a match: its static colliders, and the navigation meshes baked from them.
///
///     { "$type": "SimMap", "Scene": "Yard", "UserAsset": "YardRules",
///       "StaticColliders": [ { "Layer": "Wall", "Position": [4, 0], "Shape": { "CircleRadius": 1 } } ],
///       "NavMeshes": { "NavMesh": { "Clearance": 0.7, "CutOutTags": ["Pit"] } } }
class SimMap : public SimAsset {
public:
    /// The scene that shows this map.
    std::string Scene;
    /// Whatever else the game wants to know about it.
    AssetLink<SimAsset> UserAsset;
    std::vector<StaticCollider2D> StaticColliders;
    std::map<std::string, NavMeshRecipe> NavMeshes;

    /// Numbers the colliders and bakes the meshes. A map put together in code calls this itself.
    /// Throws std::invalid_argument, naming the mesh, when one cannot be baked.
    void Loaded() override;
    /// Throws std::invalid_argument, naming the map and the collider, when one is on an unknown layer.
    void CheckLayers(const CollisionLayers& layers) const;

    /// Null for an unknown name.
    const NavMesh* FindNavMesh(std::string_view name) const;
    /// The first of the static colliders that has the tag, as numbered by Loaded; null when none has it.
    const StaticCollider2D* FindFirstTagged(std::string_view tag) const;

private:
    struct FirstTagged {
        std::string Tag;
        std::size_t Index;
    };

    NavMesh Bake(const NavMeshRecipe& recipe) const;

    std::map<std::string, NavMesh, std::less<>> m_baked;
    /// Each tag once, with the first collider that has it. A map has only a few tags, so a list serves best.
    std::vector<FirstTagged> m_firstTagged;
};
TUSSEL_DERIVED_FIELDS(SimMap, SimAsset, Scene, UserAsset, StaticColliders, NavMeshes)

using SimMapLink = AssetLink<SimMap>;

} // namespace tussel
