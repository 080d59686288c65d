// The back of a slightly larger copy of the mesh. The width is in the world, but held between two shares of the
// picture's height, so that it neither vanishes far away nor swamps a close-up.
#include "mesh.glsl"

flat VARYING vec3 v_color;

#ifdef VERTEX
const float WIDTH = 0.03;
const float THINNEST = 0.005;
const float THICKEST = 0.026;

float Height(vec3 seen) {
    return dot(u_view[1].xyz, seen - u_view[3].xyz);
}

// The ground would hide the outline of whatever stands on it, so there the outline slides up the line of sight.
vec3 KeptAboveGround(vec3 hull, vec3 surface) {
    vec3 toEye = u_projection[2][3] == 0.0 ? vec3(0.0, 0.0, -1.0) : -normalize(hull);
    float steepness = dot(u_view[1].xyz, toEye);
    bool standing = Height(surface) > -0.05 && steepness > 0.4;
    return standing ? hull + toEye * max(0.005 - Height(hull), 0.0) / steepness : hull;
}

void main() {
    mat3x4 bone = Bone();
    vec3 seen = ToView(bone, a_position);
    float halfHeight = (u_projection * vec4(seen, 1.0)).w / u_projection[1][1];
    // What shrinks away takes its outline with it.
    float scale = min(length(vec4(a_hull, 0.0) * bone), length(a_hull));
    float width = clamp(WIDTH, THINNEST * halfHeight, THICKEST * halfHeight) * scale;
    v_color = mix(INK * 0.8 + a_color.rgb * 0.13, _TintColor.rgb * 0.5, _TintColor.a * 0.5);
    gl_Position = ToClip(KeptAboveGround(seen + DirectionToView(bone, a_hull) * width, seen));
}
#else
void main() {
    o_color = vec4(v_color, 1.0);
}
#endif
