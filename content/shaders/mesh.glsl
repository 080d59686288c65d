// What every shader for meshes shares: the vertex, its bone and its face.

uniform float u_time;
uniform mat4 u_projection;
uniform vec4 _TintColor; // Painted over everything; alpha is the strength.
uniform float _CurrentFace;

const vec3 INK = vec3(0.09, 0.07, 0.22);

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_hull;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_color;
layout(location = 5) in vec4 a_traits; // bone, faces, glow, gloss

uniform mat4 u_view;
uniform vec4 u_bones[144];

// Multiplies from the right.
mat3x4 Bone() {
    int row = int(a_traits.x * 255.0 + 0.5) * 3;
    return mat3x4(u_bones[row], u_bones[row + 1], u_bones[row + 2]);
}

vec3 ToView(mat3x4 bone, vec3 point) {
    return (u_view * vec4(vec4(point, 1.0) * bone, 1.0)).xyz;
}

// Zero on a bone that is scaled to nothing.
vec3 DirectionToView(mat3x4 bone, vec3 direction) {
    vec3 turned = mat3(u_view) * (vec4(direction, 0.0) * bone);
    return turned * inversesqrt(max(dot(turned, turned), 1e-12));
}

// Parts of the other faces shrink to a point.
vec4 ToClip(vec3 seen) {
    int faces = int(a_traits.y * 255.0 + 0.5);
    bool shown = faces == 0 || ((faces >> int(_CurrentFace + 0.5)) & 1) == 1;
    return shown ? u_projection * vec4(seen, 1.0) : vec4(0.0, 0.0, 0.0, 1.0);
}
#endif
