// Adds what is brighter than _Threshold in a blurred copy of the picture.
#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform float _Threshold;
uniform float _Strength;

void main() {
    o_color = texture(_MainTex, v_uv);
    o_color.rgb += max(texture(_BloomTex, v_uv).rgb - _Threshold, 0.0) * _Strength;
}
#endif
