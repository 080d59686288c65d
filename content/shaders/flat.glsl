// The vertices' colours, unlit and premultiplied: a vertex that glows adds its light instead of covering.
// Variants: "solid" ignores the vertices' colours; "textured" multiplies by _MainTex.
#include "mesh.glsl"

uniform vec4 _Color;
VARYING vec4 v_color;

#if defined(VARIANT_textured)
VARYING vec2 v_uv;
#endif

#ifdef VERTEX
void main() {
#if defined(VARIANT_solid)
    v_color = _Color;
#else
    vec4 color = a_color * _Color;
    v_color = vec4(mix(color.rgb, _TintColor.rgb, _TintColor.a), 1.0 - a_traits.z) * color.a;
#endif
#if defined(VARIANT_textured)
    v_uv = a_uv;
#endif
    gl_Position = ToClip(ToView(Bone(), a_position));
}
#else
uniform sampler2D _MainTex;
uniform float _Premultiplied;

void main() {
    o_color = v_color;
#if defined(VARIANT_textured)
    vec4 texel = texture(_MainTex, v_uv);
    o_color *= vec4(texel.rgb * max(texel.a, _Premultiplied), texel.a);
#endif
}
#endif
