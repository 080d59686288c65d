#pragma once

#include "lockstep/physics/physics_hit.h"

namespace tussel {

/// One overlap of a step: between two entities, or between an entity and a static collider.
struct ContactManifold {
    /// Of two entities, the one with the earlier entry.
    Entity* EntityA = nullptr;
    /// Null for a static collider.
    Entity* EntityB = nullptr;
    /// Null for two entities.
    const StaticColliderInfo* StaticData = nullptr;
    FixedVector2 Point;
    /// From A to the other side.
    FixedVector2 Normal;
    Fixed Penetration;
    /// Either side is a trigger.
    bool IsTrigger = false;
    /// A listener sets this to let the two pass through each other in this step.
    bool IgnoreCollision = false;
};

/// Hears of a step's contacts. It may change any body, and make queries.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnContact(ContactManifold& contact) = 0;
};

/// Sees each contact first. One that it does not keep is neither reported nor resolved.
class ContactFilter {
public:
    virtual ~ContactFilter() = default;
    virtual bool KeepsContact(const ContactManifold& contact) = 0;
};

} // namespace tussel
