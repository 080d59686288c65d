#pragma once

#include "lockstep/physics/shape.h"

#include <array>

namespace tussel {

class PhysicsMaterial;

/// How a body slows down and what it does on contact.
struct SurfaceValues {
    /// The share of its velocity that a body loses in a second, taken anew at every step.
    Fixed Drag;
    /// How much sliding is braked for each unit of impact. Of two bodies, the lower counts.
    Fixed Friction;
    /// The share of the impact that comes back. Of two bodies, the higher counts.
    Fixed Bounce;
};
TUSSEL_FIELDS(SurfaceValues, Drag, Friction, Bounce)

/// All the state that physics has for one entity, as plain data inside the frame. All-zero is a body that does
/// nothing, which is how the world knows a free slot. Any field may be changed at any time.
///
/// Bodies have no spin: nothing but the rules ever changes a pose's rotation.
struct PhysicsBody2D {
    ShapeConfig Shape;
    FixedVector2 Velocity;
    /// Gathered for the next step, which uses it up.
    FixedVector2 Force;
    /// Zero for a kinematic body, which moves by its velocity alone and gives way to nothing.
    Fixed InverseMass;
    /// The material's values are copied in, so that a step looks up no asset.
    SurfaceValues Surface;
    /// The material's asset id. At 0 the world's default material counts in place of `Surface`.
    std::int32_t MaterialId = 0;
    /// An index into CollisionLayers, from 0 to 31.
    std::int32_t Layer = 0;
    /// A trigger reports its contacts, and neither pushes nor is pushed.
    bool IsTrigger = false;
    std::array<std::uint8_t, 43> Padding{};

    /// `mass` is above zero.
    static PhysicsBody2D CreateDynamic(const ShapeConfig& shape, Fixed mass, const PhysicsMaterial* material = nullptr);
    static PhysicsBody2D CreateKinematic(const ShapeConfig& shape, const PhysicsMaterial* material = nullptr);

    bool Exists() const { return !Shape.IsEmpty(); }
    bool IsKinematic() const { return InverseMass == 0; }

    /// Null goes back to the world's default material.
    void SetMaterial(const PhysicsMaterial* material);
    void AddLinearImpulse(FixedVector2 impulse) { Velocity += impulse * InverseMass; }
    void AddForce(FixedVector2 force) { Force += force; }
};
TUSSEL_FIELDS(PhysicsBody2D, Shape, Velocity, Force, InverseMass, Surface, MaterialId, Layer, IsTrigger)
static_assert(sizeof(PhysicsBody2D) == 140 && std::has_unique_object_representations_v<PhysicsBody2D>);

} // namespace tussel
