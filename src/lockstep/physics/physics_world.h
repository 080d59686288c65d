#pragma once

#include "lockstep/physics/bounds_index.h"
#include "lockstep/physics/contact_manifold.h"
#include "lockstep/physics/contact_solver.h"
#include "lockstep/physics/physics_config.h"
#include "lockstep/physics/static_collider.h"

namespace tussel {

/// One entity slot of a frame, used or free.
struct PhysicsEntry {
    tussel::Entity* Entity = nullptr;
    Pose2D* Pose = nullptr;
    PhysicsBody2D* Body = nullptr;
};

enum class QueryOptions { None, SkipEntities };

/// Moves and collides the bodies of one frame, among the static colliders of its map.
///
/// It remembers nothing about the bodies from one call to the next, so the frame may be overwritten at any time, and a
/// query sees every body just as it is. Nothing is allocated once the busiest step has been seen.
class PhysicsWorld2D {
public:
    /// The colliders, and what the entries point at, must outlive the world. The default material is resolved now.
    /// Throws std::invalid_argument when a collider's layer is unknown.
    PhysicsWorld2D(const PhysicsConfig& config, std::span<const StaticCollider2D> staticColliders,
                   std::vector<PhysicsEntry> entries);

    const CollisionLayers& Layers() const { return m_layers; }

    /// Moves every body by its velocity and applies drag, reports the contacts, and then resolves those that are solid
    /// and not ignored, with the velocities that the listener left.
    ///
    /// Contacts come by the order of the entries: for each body those with later bodies, then those with static
    /// colliders in map order. A body whose centre passed through a static collider or a kinematic body touches it too.
    /// A body that the listener puts elsewhere stays there.
    void Step(Fixed deltaTime, ContactListener* listener = nullptr, ContactFilter* filter = nullptr);

    // Queries include triggers. They list bodies in the order of the entries, then static colliders in map order.

    PhysicsHitList OverlapCircle(FixedVector2 centre, Fixed radius, LayerMask layers = CollisionLayers::ALL,
                                 QueryOptions options = QueryOptions::None) const;
    /// Whether the circle overlaps a static collider that `counts` accepts: what OverlapCircle with SkipEntities would
    /// say if one looked for such a collider among its hits, without listing them.
    bool OverlapCircleHitsStatic(FixedVector2 centre, Fixed radius, LayerMask layers,
                                 bool (*counts)(const StaticColliderInfo&)) const;
    /// Skips a shape that contains `start`.
    PhysicsHitList Linecast(FixedVector2 start, FixedVector2 end, LayerMask layers = CollisionLayers::ALL,
                            QueryOptions options = QueryOptions::None) const;
    /// Whether Linecast would find anything, without listing what it finds.
    bool LinecastHitsAny(FixedVector2 start, FixedVector2 end, LayerMask layers = CollisionLayers::ALL,
                         QueryOptions options = QueryOptions::None) const;
    /// Whether the line enters a static collider that `counts` accepts: what Linecast with SkipEntities would say if
    /// one looked for such a collider among its hits, without listing them.
    bool LinecastHitsStatic(FixedVector2 start, FixedVector2 end, LayerMask layers,
                            bool (*counts)(const StaticColliderInfo&)) const;
    /// `direction` has length 1.
    PhysicsHitList Raycast(FixedVector2 start, FixedVector2 direction, Fixed distance,
                           LayerMask layers = CollisionLayers::ALL, QueryOptions options = QueryOptions::None) const {
        return Linecast(start, start + direction * distance, layers, options);
    }

private:
    struct Static {
        PlacedShape Shape;
        LayerMask Layer;
        const StaticColliderInfo* Info;
    };

    struct Mover : MovingBody {
        const PhysicsEntry* Entry = nullptr;
        bool IsLeftAlone = false;
    };

    struct Contact {
        ContactManifold Manifold;
        Mover* First;
        /// Null for a static collider.
        Mover* Second;
        const PlacedShape* SecondShape;
        std::optional<Fixed> Entered;
    };

    void MoveBodies(Fixed deltaTime);
    void Move(const PhysicsEntry& entry, Fixed deltaTime);
    void FindContacts();
    void Collide(Mover& first, Mover& second);
    void Collide(Mover& mover, const Static& collider);
    void ReportContacts(ContactListener* listener, ContactFilter* filter);
    void ResolveContacts();
    void AddToSolver(const Contact& contact);
    void FenceIn(Mover& mover, FixedVector2 impact);
    const SurfaceValues& SurfaceOf(const PhysicsBody2D& body) const;

    template <class Test> bool AnyShape(const Bounds2D& area, LayerMask layers, QueryOptions options, Test test) const;
    template <class Probe>
    PhysicsHitList Query(const Bounds2D& area, LayerMask layers, QueryOptions options, Probe probe) const;

    PhysicsSettings m_settings;
    CollisionLayers m_layers;
    SurfaceValues m_defaultSurface;
    std::vector<PhysicsEntry> m_entries;
    std::vector<Static> m_statics;
    BoundsIndex m_staticIndex;

    // Working space, which every step fills afresh.
    std::vector<Mover> m_movers;
    std::vector<Bounds2D> m_sweeps;
    BoundsIndex m_moverIndex;
    std::vector<Contact> m_contacts;
    ContactSolver m_solver;
};

} // namespace tussel
