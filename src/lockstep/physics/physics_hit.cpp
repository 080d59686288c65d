/*
 * Lends hit lists their storage from a pool for each thread, takes it back with its capacity, and
 * sorts hits in place.
 */
#include "lockstep/physics/physics_hit.h"

#include <algorithm>

namespace tussel {
namespace {

constexpr std::size_t USUAL_MOST_HITS = 128;

thread_local std::vector<std::vector<PhysicsHit>> spareStorage;

} // namespace

PhysicsHitList::PhysicsHitList() {
    if (spareStorage.empty()) {
        m_hits.reserve(USUAL_MOST_HITS);
        return;
    }
    m_hits = std::move(spareStorage.back());
    spareStorage.pop_back();
}

PhysicsHitList::~PhysicsHitList() {
    // A list that was moved from has no storage to return.
    if (m_hits.capacity() > 0) {
        m_hits.clear();
        spareStorage.push_back(std::move(m_hits));
    }
}

// By insertion, because std::stable_sort allocates.
void PhysicsHitList::SortByDistance() {
    for (auto next = m_hits.begin(); next != m_hits.end(); ++next) {
        // Searching for the upper bound puts a hit behind equally near ones, which keeps their
        // order.
        const auto place = std::ranges::upper_bound(m_hits.begin(), next, next->Fraction, {}, &PhysicsHit::Fraction);
        std::rotate(place, next, next + 1);
    }
}

} // namespace tussel
