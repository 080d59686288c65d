// Finds the direction of an edge from four samples between pixels, and blurs along it but not across it.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

float Brightness(vec2 offset) {
    return dot(texture(_MainTex, v_uv + offset * u_texel), vec4(0.3, 0.55, 0.15, 0.5));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(rising - falling, -rising - falling);
    vec2 size = abs(along);
    along = clamp(along / (min(size.x, size.y) * 2.0 + 0.12), -1.0, 1.0) * 0.75 * u_texel;
    o_color = 0.5 * (texture(_MainTex, v_uv + along) + texture(_MainTex, v_uv - along));
}
#endif
