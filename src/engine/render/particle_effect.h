#pragma once

#include "engine/render/model.h"

namespace tussel {

/// One stream or burst of like particles. A Vector2 is a range from which each particle draws its own value, and a
/// list is spread over the particle's life. docs/art.md describes the fields.
struct ParticleEmitter {
    enum class Source { Point, Sphere, Ring, Box };
    enum class Facing { Camera, Ground, Velocity, Fixed, Tumble };

    const Model* Shape = nullptr;
    Vector3 Offset;
    Quaternion Turn;
    bool WorldSpace = false;

    float Delay = 0;
    int Count = 0;
    float Rate = 0;
    Vector2 Life;

    Source From = Source::Point;
    Vector3 Radius;
    /// Zero is outward from the source's centre.
    Vector3 Direction;
    float Spread = 0;
    Vector2 Speed;
    float Gravity = 0;
    float Drag = 0;
    float Orbit = 0;
    bool Bounces = false;

    Facing Faces = Facing::Camera;
    Vector2 Angle;
    Vector2 Spin;
    Vector2 Size;
    Vector3 Stretch;
    std::vector<float> Grow;
    std::vector<float> Fade;
    std::vector<Color> Colors;
    std::vector<Color> Pick;
    float Glow = 0;
    /// How far toward the camera it is drawn, to show in front of whatever it is inside.
    float Lift = 0;
};

/// From content/effects.
struct ParticleEffect {
    std::vector<ParticleEmitter> Emitters;
    /// For how long it emits, or the length of one round when it loops.
    float Duration = 0;
    bool Loops = false;
    /// Starts as if it had been running for a while.
    bool Prewarm = false;
    float Scale = 1;

    /// Throws JsonError for an unknown name or a bad definition.
    static const ParticleEffect& Load(std::string_view name);
};

} // namespace tussel
