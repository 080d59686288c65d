/*
 * Bakes a map's static colliders into navigation meshes and answers look-ups by mesh name, tag and
 * layer. Loaded numbers the colliders, notes the first one with each tag, then bakes each recipe
 * into m_baked. The Find methods read those results, so a collider added or a recipe changed
 * afterwards counts only once Loaded runs again.
 */
#include "lockstep/navigation/sim_map.h"

#include "base/json_reader.h"

#include <fmt/core.h>

namespace tussel {
namespace {

constexpr Fixed MOST_CLEARANCE = 100;

bool IsListed(const std::vector<std::string>& tags, const std::string& tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace

void NavMeshRecipe::Validate(const JsonReader& reader) const {
    reader.Require(Clearance >= 0 && Clearance <= MOST_CLEARANCE, "Clearance",
                   "must be from 0 to " + MOST_CLEARANCE.ToString());
    reader.Require(!Seeds.empty(), "Seeds", "must not be empty");
    reader.Require(std::ranges::all_of(Seeds, IsWithinWorld), "Seeds", "has a point too far out");
}

void SimMap::Loaded() {
    std::int32_t id = 0;
    m_firstTagged.clear();
    for (StaticCollider2D& collider : StaticColliders) {
        if (std::ranges::find(m_firstTagged, collider.Tag, &FirstTagged::Tag) == m_firstTagged.end()) {
            // Here id is still the zero-based index, one less than the ColliderId given below: the
            // first collider is stored with index 0 and gets ColliderId 1.
            m_firstTagged.push_back({collider.Tag, static_cast<std::size_t>(id)});
        }
        collider.ColliderId = ++id;
    }

    // emplace keeps an entry that is already there, so without the clear a second call would leave
    // old meshes in place. Clearing destroys them, so a pointer from an earlier FindNavMesh must
    // not be used after this.
    m_baked.clear();
    for (const auto& [name, recipe] : NavMeshes) {
        try {
            m_baked.emplace(name, Bake(recipe));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("NavMeshes.{}: {}", name, error.what()));
        }
    }
}

NavMesh SimMap::Bake(const NavMeshRecipe& recipe) const {
    for (const std::vector<std::string>* tags : {&recipe.CutOutTags, &recipe.IgnoreTags}) {
        for (const std::string& tag : *tags) {
            if (std::ranges::find(StaticColliders, tag, &StaticCollider2D::Tag) == StaticColliders.end()) {
                throw std::invalid_argument(fmt::format("no collider has the tag \"{}\"", tag));
            }
        }
    }

    std::vector<PlacedShape> obstacles;
    for (const StaticCollider2D& collider : StaticColliders) {
        // Each list acts on one kind only: CutOutTags has no effect on a solid collider, nor
        // IgnoreTags on a trigger.
        if (collider.IsTrigger ? IsListed(recipe.CutOutTags, collider.Tag)
                               : !IsListed(recipe.IgnoreTags, collider.Tag)) {
            obstacles.push_back(collider.Placed());
        }
    }
    return {obstacles, recipe.Clearance, recipe.Seeds};
}

void SimMap::CheckLayers(const CollisionLayers& layers) const {
    for (std::size_t index = 0; index < StaticColliders.size(); ++index) {
        if (const std::string& layer = StaticColliders[index].Layer; !layers.Find(layer)) {
            throw std::invalid_argument(
                fmt::format("{}: StaticColliders[{}].Layer: there is no layer \"{}\"", Guid, index, layer));
        }
    }
}

const NavMesh* SimMap::FindNavMesh(std::string_view name) const {
    const auto found = m_baked.find(name);
    return found == m_baked.end() ? nullptr : &found->second;
}

const StaticCollider2D* SimMap::FindFirstTagged(std::string_view tag) const {
    const auto found = std::ranges::find(m_firstTagged, tag, &FirstTagged::Tag);
    return found == m_firstTagged.end() ? nullptr : &StaticColliders.at(found->Index);
}

} // namespace tussel
