#pragma once

/// A contact as the systems see it. Each gets its own copy, but all copies share the contact's ignore flag.

#include "lockstep/physics/contact_manifold.h"
#include "lockstep/physics/static_collider.h"

namespace tussel {

class CollisionInfo {
public:
    FixedVector2 ContactPoint;
    FixedVector2 ContactNormal;
    Fixed Penetration;

    explicit CollisionInfo(ContactManifold& contact)
        : ContactPoint(contact.Point), ContactNormal(contact.Normal), Penetration(contact.Penetration),
          m_contact(&contact) {}

    /// An ignored contact is not resolved: the two pass through each other.
    bool IgnoreCollision() const { return m_contact->IgnoreCollision; }
    void SetIgnoreCollision(bool ignore) const { m_contact->IgnoreCollision = ignore; }

private:
    ContactManifold* m_contact;
};

struct DynamicCollisionInfo : CollisionInfo {
    Entity* EntityA;
    Entity* EntityB;

    explicit DynamicCollisionInfo(ContactManifold& contact)
        : CollisionInfo(contact), EntityA(contact.EntityA), EntityB(contact.EntityB) {}
};

struct StaticCollisionInfo : CollisionInfo {
    tussel::Entity* Entity;
    const StaticColliderInfo& StaticData;

    explicit StaticCollisionInfo(ContactManifold& contact)
        : CollisionInfo(contact), Entity(contact.EntityA), StaticData(*contact.StaticData) {}
};

} // namespace tussel
