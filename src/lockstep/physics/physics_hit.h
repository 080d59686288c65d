#pragma once

#include "lockstep/math/fixed_vector.h"

#include <vector>

namespace tussel {

/// The game's own entity record. Physics only hands it back.
struct Entity;
struct StaticColliderInfo;

/// One thing that a query found: an entity or a static collider, never both.
struct PhysicsHit {
    tussel::Entity* Entity = nullptr;
    const StaticColliderInfo* StaticData = nullptr;
    /// Where a line enters the shape, or the shape's point nearest to a circle's centre.
    FixedVector2 Point;
    /// How far along a line the point lies, from 0 to 1. Zero for an overlap.
    Fixed Fraction;
};

/// The answer to a query. It borrows its storage and gives it back when it ends, so steady queries allocate nothing.
class PhysicsHitList {
public:
    PhysicsHitList();
    PhysicsHitList(PhysicsHitList&&) noexcept = default;
    ~PhysicsHitList();

    void Add(const PhysicsHit& hit) { m_hits.push_back(hit); }
    /// The hits of a line, nearest to its start first. Equally near ones keep their order.
    void SortByDistance();

    bool empty() const { return m_hits.empty(); }
    std::size_t size() const { return m_hits.size(); }
    const PhysicsHit& operator[](std::size_t index) const { return m_hits[index]; }
    auto begin() const { return m_hits.begin(); }
    auto end() const { return m_hits.end(); }

private:
    std::vector<PhysicsHit> m_hits;
};

} // namespace tussel
