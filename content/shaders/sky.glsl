// A gradient up the picture. The variant "rays" adds slowly turning beams from the middle.
#include "screen.glsl"

#ifdef FRAGMENT
uniform vec4 _Top;
uniform vec4 _Middle;
uniform vec4 _Bottom;
uniform vec4 _Rays;

void main() {
    float height = v_uv.y * 2.0 - 1.0;
    o_color = mix(_Middle, height > 0.0 ? _Top : _Bottom, abs(height));
#if defined(VARIANT_rays)
    vec2 outward = (v_uv - 0.5) * vec2(u_texel.y / u_texel.x, 1.0);
    float beam = clamp(sin(atan(outward.y, outward.x) * 12.0 + u_time) * 30.0 * length(outward) + 0.5, 0.0, 1.0);
    o_color.rgb = mix(o_color.rgb, _Rays.rgb, _Rays.a * beam * max(1.0 - length(outward), 0.0));
#endif
}
#endif
