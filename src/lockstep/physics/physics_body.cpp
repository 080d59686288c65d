/*
 * Checks authored shapes and materials, and builds bodies from them. A body starts all zero, which
 * makes it kinematic, and a dynamic one is the same with an inverse mass added.
 */
#include "lockstep/physics/physics_body.h"

#include "base/json_reader.h"
#include "lockstep/physics/physics_material.h"

namespace tussel {

void ShapeConfig::Validate(const JsonReader& reader) const {
    // Only a box with both sides zero counts as a circle, so 2 by 0 goes on to the box checks and
    // is refused there.
    if (BoxSize == FixedVector2::ZERO) {
        reader.Require(CircleRadius >= 0, "CircleRadius", "must not be negative");
        reader.Require(CircleRadius <= MAX_SIZE, "CircleRadius", "is too large");
        return;
    }
    reader.Require(CircleRadius == 0, "BoxSize", "cannot stand beside a CircleRadius");
    reader.Require(!IsEmpty(), "BoxSize", "must be above 0 both ways");
    reader.Require(BoxSize.X <= MAX_SIZE && BoxSize.Y <= MAX_SIZE, "BoxSize", "is too large");
}

void PhysicsMaterial::Validate(const JsonReader& reader) const {
    reader.Require(Drag >= 0, "Drag", "must not be negative");
    reader.Require(Friction >= 0, "Friction", "must not be negative");
    reader.Require(Bounce >= 0 && Bounce <= 1, "Bounce", "must be from 0 to 1");
}

PhysicsBody2D PhysicsBody2D::CreateDynamic(const ShapeConfig& shape, Fixed mass, const PhysicsMaterial* material) {
    PhysicsBody2D body = CreateKinematic(shape, material);
    body.InverseMass = Fixed::ONE / mass;
    return body;
}

PhysicsBody2D PhysicsBody2D::CreateKinematic(const ShapeConfig& shape, const PhysicsMaterial* material) {
    PhysicsBody2D body;
    body.Shape = shape;
    body.SetMaterial(material);
    return body;
}

void PhysicsBody2D::SetMaterial(const PhysicsMaterial* material) {
    // The values are copied, so later changes to the material do not reach the body until this is
    // called again.
    MaterialId = material ? material->Id : 0;
    Surface = material ? material->Values() : SurfaceValues{};
}

} // namespace tussel
