/*
 * Steps the bodies of a frame and answers queries about them. A step moves the bodies and records
 * their sweeps, finds all contacts through two spatial indexes, shows them to the filter and
 * listener, and only then lets the solver part the shapes, whose centres go back into the poses.
 * Contacts point into the list of movers, which therefore must not change between finding and
 * resolving. Queries bypass that list: they read the entries and the static index, and so see
 * poses as they stand, even from inside a listener.
 */
#include "lockstep/physics/physics_world.h"

namespace tussel {
namespace {

/// Room is made for this many contacts a body, about what a tight pile has.
constexpr std::size_t USUAL_MOST_CONTACTS = 4;
/// Other bodies push one by less than its radius in a step, so never into a wall that it was not yet touching.
constexpr Fixed MOST_PUSH = 0.75_fx;

/// Rounds toward zero, so that a slide ends whichever way it goes.
Fixed Slowed(Fixed speed, Fixed keptShare) {
    return speed < 0 ? -(-speed * keptShare) : speed * keptShare;
}

struct Impact {
    ShapeOverlap Overlap;
    std::optional<Fixed> Entered;
};

/// The contact with something that does not give way, even when the move has carried the body beyond it.
std::optional<Impact> FindImpact(const MovingBody& body, const PlacedShape& obstacle) {
    // The path is tested first. A fast body may already be past the obstacle or nearer its far
    // side, where an overlap test would find nothing or push it out the wrong way.
    if (const auto entry = FindEntry(body.Start, body.Shape.Centre, obstacle)) {
        // The depth is measured back to the face that was crossed. With a wall face at x = 5 and a
        // body of reach 0.5 that went from 4 to 6, `beyond` is 1 and the depth 1.5, which takes
        // the centre back to 4.5.
        const Fixed beyond = FixedVector2::Dot(entry->Point - body.Shape.Centre, entry->Normal);
        return Impact{{entry->Point, -entry->Normal, beyond + body.Shape.Reach(entry->Normal)}, entry->Fraction};
    }
    if (const auto overlap = FindOverlap(body.Shape, obstacle)) {
        return Impact{*overlap, std::nullopt};
    }
    return std::nullopt;
}

std::optional<Impact> FindImpact(const MovingBody& first, const MovingBody& second) {
    if (first.Body->IsKinematic() == second.Body->IsKinematic()) {
        const auto overlap = FindOverlap(first.Shape, second.Shape);
        return overlap ? std::optional(Impact{*overlap, std::nullopt}) : std::nullopt;
    }
    if (second.Body->IsKinematic()) {
        return FindImpact(first, second.Shape);
    }
    // The dynamic body must be the one that is swept, so the sides are swapped, and the normal is
    // turned round again to point from first to second.
    auto impact = FindImpact(second, first.Shape);
    if (impact) {
        impact->Overlap.Normal = -impact->Overlap.Normal;
    }
    return impact;
}

/// Holds the shape at any rotation, and takes no sine to work out.
Bounds2D LooseBounds(const Pose2D& pose, const ShapeConfig& shape) {
    // Half the sum of the sides is never less than half the diagonal: a 6 by 8 box gets 7, where
    // its corners reach 5.
    const Fixed reach = shape.IsCircle() ? shape.CircleRadius : (shape.BoxSize.X + shape.BoxSize.Y) * Fixed::HALF;
    return Bounds2D::Around(pose.Position, {reach, reach});
}

} // namespace

PhysicsWorld2D::PhysicsWorld2D(const PhysicsConfig& config, std::span<const StaticCollider2D> staticColliders,
                               std::vector<PhysicsEntry> entries)
    : m_settings(config.Settings()), m_layers(config.BuildLayers()), m_entries(std::move(entries)) {
    if (const PhysicsMaterial* material = config.DefaultPhysicsMaterial.Instance()) {
        m_defaultSurface = material->Values();
    }

    std::vector<Bounds2D> bounds;
    for (const StaticCollider2D& collider : staticColliders) {
        // Statics and bounds are filled side by side, since the index answers with positions in
        // `bounds` that are then used on `m_statics`. The collider's address is kept, so the
        // span's elements must outlive the world.
        m_statics.push_back({collider.Placed(), m_layers.GetLayerMask(collider.Layer), &collider});
        bounds.push_back(m_statics.back().Shape.Bounds());
    }
    m_staticIndex.Rebuild(bounds);

    m_movers.reserve(m_entries.size());
    m_sweeps.resize(m_entries.size());
    m_moverIndex.Rebuild(m_sweeps);
    m_contacts.reserve(m_entries.size() * USUAL_MOST_CONTACTS);
    m_solver.Reserve(m_contacts.capacity());
}

void PhysicsWorld2D::Step(Fixed deltaTime, ContactListener* listener, ContactFilter* filter) {
    MoveBodies(deltaTime);
    FindContacts();
    ReportContacts(listener, filter);
    ResolveContacts();
}

const SurfaceValues& PhysicsWorld2D::SurfaceOf(const PhysicsBody2D& body) const {
    return body.MaterialId == 0 ? m_defaultSurface : body.Surface;
}

void PhysicsWorld2D::MoveBodies(Fixed deltaTime) {
    m_movers.clear();
    m_sweeps.clear();
    for (const PhysicsEntry& entry : m_entries) {
        if (!entry.Body->Exists()) {
            continue;
        }
        const FixedVector2 start = entry.Pose->Position;
        Move(entry, deltaTime);
        const PlacedShape shape = PlacedShape::At(*entry.Pose, entry.Body->Shape);
        // The surface stays blank until ResolveContacts, because a listener may still change the
        // material. An inner radius of 0.4 allows 0.3 of pushing.
        m_movers.push_back({{shape, start, entry.Body, {}, shape.InnerRadius() * MOST_PUSH}, &entry});
        // The start centre is joined in so that the index also offers obstacles that the centre
        // crossed and left behind.
        m_sweeps.push_back(shape.Bounds().Joined({start, start}));
    }
}

void PhysicsWorld2D::Move(const PhysicsEntry& entry, Fixed deltaTime) {
    PhysicsBody2D& body = *entry.Body;
    if (!body.IsKinematic()) {
        body.Velocity += (body.Force * body.InverseMass + m_settings.Gravity.XY()) * deltaTime;
    }
    // Cleared for kinematic bodies too, or a force would pile up and act once the body became
    // dynamic.
    body.Force = {};

    const Fixed slowest = m_settings.MinLinearIntegration;
    // A body below the threshold keeps its velocity, which can go on building up under gravity
    // until it is enough to move.
    if (slowest <= 0 || body.Velocity.Magnitude() >= slowest) {
        entry.Pose->Position += body.Velocity * deltaTime;
    }

    if (!body.IsKinematic()) {
        // Drag 2 with a step of 0.05 keeps 0.9 of the velocity. Drag 30 would give -0.5, and the
        // clamp makes that a stop instead of a reversal.
        const Fixed keptShare = FixedMath::Clamp01(1 - SurfaceOf(body).Drag * deltaTime);
        body.Velocity = {Slowed(body.Velocity.X, keptShare), Slowed(body.Velocity.Y, keptShare)};
    }
}

void PhysicsWorld2D::FindContacts() {
    m_contacts.clear();
    m_moverIndex.Rebuild(m_sweeps);
    for (std::size_t index = 0; index < m_movers.size(); ++index) {
        Mover& mover = m_movers[index];
        const LayerMask meets = m_layers.CollisionMask(mover.Body->Layer);
        const auto collideWithBody = [&](std::size_t other) {
            if (meets & CollisionLayers::MaskOf(m_movers[other].Body->Layer)) {
                Collide(mover, m_movers[other]);
            }
        };
        const auto collideWithStatic = [&](std::size_t other) {
            if (meets & m_statics[other].Layer) {
                Collide(mover, m_statics[other]);
            }
        };
        // Starting after the mover's own index keeps it from meeting itself and yields each pair
        // once, earlier entry first.
        m_moverIndex.ForEach(m_sweeps[index], collideWithBody, index + 1);
        m_staticIndex.ForEach(m_sweeps[index], collideWithStatic);
    }
}

void PhysicsWorld2D::Collide(Mover& first, Mover& second) {
    if (const auto impact = FindImpact(first, second)) {
        const auto& [point, normal, depth] = impact->Overlap;
        const bool isTrigger = first.Body->IsTrigger || second.Body->IsTrigger;
        const ContactManifold manifold{
            first.Entry->Entity, second.Entry->Entity, nullptr, point, normal, depth, isTrigger};
        // The pointers into `m_movers` hold because that list does not change again until the next
        // step's MoveBodies.
        m_contacts.push_back({manifold, &first, &second, &second.Shape, impact->Entered});
    }
}

void PhysicsWorld2D::Collide(Mover& mover, const Static& collider) {
    if (const auto impact = FindImpact(mover, collider.Shape)) {
        const auto& [point, normal, depth] = impact->Overlap;
        const bool isTrigger = mover.Body->IsTrigger || collider.Info->IsTrigger;
        const ContactManifold manifold{mover.Entry->Entity, nullptr, collider.Info, point, normal, depth, isTrigger};
        m_contacts.push_back({manifold, &mover, nullptr, &collider.Shape, impact->Entered});
    }
}

void PhysicsWorld2D::ReportContacts(ContactListener* listener, ContactFilter* filter) {
    for (Contact& contact : m_contacts) {
        if (filter && !filter->KeepsContact(contact.Manifold)) {
            contact.Manifold.IgnoreCollision = true;
        } else if (listener && (contact.Second || m_settings.RaiseCollisionEventsForStatics)) {
            // Static contacts reach the listener only with the setting on, but are resolved
            // regardless.
            listener->OnContact(contact.Manifold);
        }
    }
}

void PhysicsWorld2D::ResolveContacts() {
    for (Mover& mover : m_movers) {
        mover.Surface = SurfaceOf(*mover.Body);
        // A listener that moved an entity or emptied its body has the last say: the pose no longer
        // matches the centre recorded by MoveBodies, or the body is gone, so the solver neither
        // shifts it nor counts it as an obstacle.
        mover.IsLeftAlone = mover.Entry->Pose->Position != mover.Shape.Centre || !mover.Body->Exists();
    }

    m_solver.Clear();
    for (const Contact& contact : m_contacts) {
        const bool isSolid = !contact.Manifold.IsTrigger && !contact.Manifold.IgnoreCollision;
        if (isSolid && !contact.First->IsLeftAlone && !(contact.Second && contact.Second->IsLeftAlone)) {
            AddToSolver(contact);
        }
    }
    m_solver.Solve(m_settings);

    for (const Mover& mover : m_movers) {
        if (!mover.IsLeftAlone) {
            mover.Entry->Pose->Position = mover.Shape.Centre;
        }
    }
}

// Roles are taken from the bodies as they are now, since a listener may have changed an inverse
// mass. Two sides that both stand firm, such as two kinematic bodies, add nothing.
void PhysicsWorld2D::AddToSolver(const Contact& contact) {
    Mover& first = *contact.First;
    Mover* second = contact.Second;
    const bool firstGivesWay = !first.Body->IsKinematic();
    const bool secondGivesWay = second && !second->Body->IsKinematic();
    const Fixed depth = contact.Manifold.Penetration;

    if (firstGivesWay && secondGivesWay) {
        m_solver.AddPair(first, *second, contact.Manifold.Normal, depth);
    } else if (firstGivesWay) {
        const FixedVector2 velocity = second ? second->Body->Velocity : FixedVector2::ZERO;
        m_solver.AddObstacle(first, *contact.SecondShape, velocity, depth, contact.Entered);
    } else if (secondGivesWay) {
        // Here the first body is the obstacle. The manifold's normal need not be turned, because
        // the solver works out its own from the shapes.
        m_solver.AddObstacle(*second, first.Shape, first.Body->Velocity, depth, contact.Entered);
    }
    if (contact.Entered && (firstGivesWay || secondGivesWay)) {
        FenceIn(firstGivesWay ? first : *second, contact.Manifold.Point);
    }
}

/// A body that went through a wall is put back near the point of impact, among walls that its move never touched.
void PhysicsWorld2D::FenceIn(Mover& mover, FixedVector2 impact) {
    const Bounds2D own = mover.Shape.Bounds();
    const LayerMask meets = m_layers.CollisionMask(mover.Body->Layer);
    // The body's full size is used as the half extent, so a body 1 wide is checked against walls
    // up to 1 away from the impact on either side.
    m_staticIndex.ForEach(Bounds2D::Around(impact, own.Max - own.Min), [&](std::size_t index) {
        const Static& collider = m_statics[index];
        const auto isTheirs = [&](const Contact& contact) {
            // Statics only ever appear as the second shape, so looking at `First` is enough. A
            // wall whose contact was ignored is found here too, and so does not return as a fence.
            return contact.First == &mover && contact.SecondShape == &collider.Shape;
        };
        if ((meets & collider.Layer) && !collider.Info->IsTrigger && std::ranges::none_of(m_contacts, isTheirs)) {
            m_solver.AddFence(mover, collider.Shape);
        }
    });
}

/// `test(shape, entity, collider)` answers whether to stop; shapes come in the order of the query's hits.
template <class Test>
bool PhysicsWorld2D::AnyShape(const Bounds2D& area, LayerMask layers, QueryOptions options, Test test) const {
    if (options != QueryOptions::SkipEntities) {
        for (const PhysicsEntry& entry : m_entries) {
            const PhysicsBody2D& body = *entry.Body;
            // The tests go from cheap to dear: layer mask, loose bounds, and only then the placed
            // shape.
            if (body.Exists() && (layers & CollisionLayers::MaskOf(body.Layer)) &&
                LooseBounds(*entry.Pose, body.Shape).Touches(area) &&
                test(PlacedShape::At(*entry.Pose, body.Shape), entry.Entity, nullptr)) {
                return true;
            }
        }
    }
    return m_staticIndex.Any(area, [&](std::size_t index) {
        return (layers & m_statics[index].Layer) && test(m_statics[index].Shape, nullptr, m_statics[index].Info);
    });
}

/// `probe(shape)` gives a hit without its owner, or nothing.
template <class Probe>
PhysicsHitList PhysicsWorld2D::Query(const Bounds2D& area, LayerMask layers, QueryOptions options, Probe probe) const {
    PhysicsHitList hits;
    AnyShape(area, layers, options, [&](const PlacedShape& shape, Entity* entity, const StaticColliderInfo* collider) {
        if (const std::optional<PhysicsHit> hit = probe(shape)) {
            hits.Add({entity, collider, hit->Point, hit->Fraction});
        }
        return false;
    });
    return hits;
}

PhysicsHitList PhysicsWorld2D::OverlapCircle(FixedVector2 centre, Fixed radius, LayerMask layers,
                                             QueryOptions options) const {
    const PlacedShape circle = PlacedShape::Circle(centre, radius);
    return Query(circle.Bounds(), layers, options, [&](const PlacedShape& shape) {
        const auto overlap = FindOverlap(circle, shape);
        return overlap ? std::optional(PhysicsHit{.Point = overlap->Point}) : std::nullopt;
    });
}

bool PhysicsWorld2D::OverlapCircleHitsStatic(FixedVector2 centre, Fixed radius, LayerMask layers,
                                             bool (*counts)(const StaticColliderInfo&)) const {
    const PlacedShape circle = PlacedShape::Circle(centre, radius);
    return AnyShape(circle.Bounds(), layers, QueryOptions::SkipEntities,
                    [&](const PlacedShape& shape, Entity*, const StaticColliderInfo* collider) {
                        // `counts` runs first to spare the shape test, and must not be null.
                        return collider && counts(*collider) && FindOverlap(circle, shape).has_value();
                    });
}

PhysicsHitList PhysicsWorld2D::Linecast(FixedVector2 start, FixedVector2 end, LayerMask layers,
                                        QueryOptions options) const {
    return Query(Bounds2D::Between(start, end), layers, options, [&](const PlacedShape& shape) {
        // Hits come in the order of the walk and not by distance; a caller that wants the nearest
        // first calls SortByDistance.
        const auto entry = FindEntry(start, end, shape);
        return entry ? std::optional(PhysicsHit{.Point = entry->Point, .Fraction = entry->Fraction}) : std::nullopt;
    });
}

bool PhysicsWorld2D::LinecastHitsAny(FixedVector2 start, FixedVector2 end, LayerMask layers,
                                     QueryOptions options) const {
    return AnyShape(Bounds2D::Between(start, end), layers, options,
                    [&](const PlacedShape& shape, Entity*, const StaticColliderInfo*) {
                        // Any entry settles it, so this can stop early where Linecast gathers
                        // every hit.
                        return FindEntry(start, end, shape).has_value();
                    });
}

bool PhysicsWorld2D::LinecastHitsStatic(FixedVector2 start, FixedVector2 end, LayerMask layers,
                                        bool (*counts)(const StaticColliderInfo&)) const {
    // The cheap test on the collider goes before the line's, and the first that counts settles it.
    return AnyShape(Bounds2D::Between(start, end), layers, QueryOptions::SkipEntities,
                    [&](const PlacedShape& shape, Entity*, const StaticColliderInfo* collider) {
                        return collider && counts(*collider) && FindEntry(start, end, shape).has_value();
                    });
}

} // namespace tussel
