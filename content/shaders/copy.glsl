#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv);
}
#endif
