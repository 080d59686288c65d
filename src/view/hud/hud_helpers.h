#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// Where the main camera shows a point of the world, in the units of the canvas that `element` is on, from its
/// bottom left corner.
Vector2 WorldToCanvas(const SceneObject& element, Vector3 worldPoint);

/// Swells to `peak` and back, in a fifth of a second.
void Bounce(SceneObject& object, float peak);

/// Swells, turns to each of the angles in turn, and shrinks back: a call for attention.
void Wiggle(SceneObject& object, std::initializer_list<float> degrees);

} // namespace tussel
