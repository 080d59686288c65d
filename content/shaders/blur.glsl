// One pass of a blur that deepens as _BlurAmount grows from pass to pass.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _BlurAmount;

void main() {
    vec2 reach = u_texel * _BlurAmount * 0.17;
    vec2 across = vec2(reach.x, -reach.y);
    o_color = (texture(_MainTex, v_uv) + texture(_MainTex, v_uv + reach) + texture(_MainTex, v_uv - reach) +
               texture(_MainTex, v_uv + across) + texture(_MainTex, v_uv - across)) / 5.0;
}
#endif
