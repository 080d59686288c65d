// Ripples the picture wherever _MaskTex is white, like hot air.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform float _Strength;

void main() {
    float mask = texture(_MaskTex, v_uv).r;
    vec2 ripple = abs(fract(v_uv.yx * vec2(24.0, 40.0) + u_time * 1.5) * 4.0 - 2.0) - 1.0;
    o_color = texture(_MainTex, v_uv + ripple * mask * _Strength);
    o_color.rgb += mask * 0.04;
}
#endif
