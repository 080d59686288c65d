// Patterns laid out on the world's x-z plane, in cells of _Size units, turned by _Angle degrees. A pattern says how much
// of _ColorB a point has and how far it is from a joint; joints are _LineWidth cells wide and drawn in _LineColor.
// The model's own colour multiplies the result.
#include "mesh.glsl"

uniform vec4 _ColorA;
uniform vec4 _ColorB;
uniform vec4 _LineColor;
uniform float _LineWidth;
uniform float _Size;
uniform float _Angle;
uniform vec4 _Scroll; // Cells a second, along x and z.

VARYING vec2 v_cell;
VARYING vec3 v_color;

#ifdef VERTEX
void main() {
    mat3x4 bone = Bone();
    vec2 ground = (vec4(a_position, 1.0) * bone).xz / _Size;
    float angle = radians(_Angle);
    v_cell = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * ground + _Scroll.xy * u_time;
    // Walls of the floor's own model get the shaded tone.
    v_color = a_color.rgb * mix(vec3(0.62, 0.58, 0.76), vec3(1.0), smoothstep(0.3, 0.9, a_normal.y));
    gl_Position = ToClip(ToView(bone, a_position));
}
#else
const float NO_JOINT = 9.0;

float Scatter(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + 0.17) * 23.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

float Zigzag(float x) {
    return abs(fract(x) - 0.5);
}

float Inside(float distance, float pixel) {
    return clamp(distance / pixel + 0.5, 0.0, 1.0);
}

// How far a point is inside a rounded tile of that half size.
float TileDepth(vec2 offset, vec2 halfSize) {
    const float CORNER = 0.12;
    vec2 beyond = abs(offset) - halfSize + CORNER;
    return CORNER - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

vec2 Courses(vec2 p, float len, float shift) {
    p.x = p.x / len + floor(p.y) * shift;
    return vec2(Scatter(floor(p)), TileDepth((fract(p) - 0.5) * vec2(len, 1.0), vec2(len, 1.0) * 0.5));
}

vec2 Pattern(vec2 p, float pixel) {
#if defined(VARIANT_tiles)
    return Courses(p, 1.0, 0.0);
#elif defined(VARIANT_bricks)
    return Courses(p, 2.0, 0.5);
#elif defined(VARIANT_planks)
    return Courses(p, 6.0, 0.37);
#elif defined(VARIANT_hex)
    const vec2 PERIOD = vec2(1.0, 1.7320508);
    vec2 a = mod(p, PERIOD) - PERIOD * 0.5;
    vec2 b = mod(p - PERIOD * 0.5, PERIOD) - PERIOD * 0.5;
    vec2 offset = dot(a, a) < dot(b, b) ? a : b;
    float depth = 0.5 - max(abs(offset.x), dot(abs(offset), PERIOD * 0.5));
    return vec2(Scatter(floor((p - offset) / PERIOD * 2.0 + 0.5)), depth);
#elif defined(VARIANT_stripes)
    float side = (Zigzag(p.x * 0.5 + 0.25) - 0.25) * 2.0;
    return vec2(Inside(side, pixel), abs(side));
#elif defined(VARIANT_rings)
    float side = (Zigzag(length(p) * 0.5 + 0.25) - 0.25) * 2.0;
    return vec2(Inside(side, pixel), abs(side));
#elif defined(VARIANT_waves)
    float crest = Zigzag(p.x * 0.5) * 2.0;
    float side = (Zigzag(p.y * 0.5 + crest * crest * (3.0 - 2.0 * crest) * 0.2) - 0.25) * 2.0;
    return vec2(Inside(side, pixel), abs(side));
#elif defined(VARIANT_dots)
    p.x += floor(p.y) * 0.5;
    return vec2(Inside(0.22 - length(fract(p) - 0.5), pixel), NO_JOINT);
#elif defined(VARIANT_spots)
    float chance = Scatter(floor(p));
    vec2 middle = 0.3 + 0.4 * fract(chance * vec2(7.0, 31.0));
    return vec2(Inside(chance * 0.36 - 0.08 - length(fract(p) - middle), pixel), NO_JOINT);
#else
    vec2 side = (vec2(Zigzag(p.x * 0.5 + 0.25), Zigzag(p.y * 0.5 + 0.25)) - 0.25) * 2.0;
    float depth = min(abs(side.x), abs(side.y));
    return vec2(Inside(sign(side.x * side.y) * depth, pixel), depth);
#endif
}

void main() {
    vec2 change = fwidth(v_cell);
    float pixel = max(change.x, change.y) + 1e-5;
    vec2 pattern = Pattern(v_cell, pixel);
    vec3 color = mix(_ColorA.rgb, _ColorB.rgb, pattern.x);
    color = mix(color, _LineColor.rgb, _LineColor.a * Inside(_LineWidth * 0.5 - pattern.y, pixel));
    o_color = vec4(mix(color * v_color, _TintColor.rgb, _TintColor.a), 1.0);
}
#endif
