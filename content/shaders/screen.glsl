// The vertex stage of everything that covers the whole target, at the far end of the depth range.

uniform vec2 u_texel;
uniform float u_time;
VARYING vec2 v_uv;

#ifdef VERTEX
layout(location = 0) in vec2 a_corner;

void main() {
    v_uv = a_corner;
    gl_Position = vec4(a_corner * 2.0 - 1.0, 1.0, 1.0);
}
#endif
