// Two tones, a rim of light and a glint. The light moves with the camera, so a model looks the same in every scene.
// Variants: "glare" (a band of light at _ReflectionPosition), "two_color" (_ColorA below, _ColorB above, in place of
// the model's colours), "fire" (the same, flickering), "metal" and "ghost".
#include "mesh.glsl"

uniform vec4 _Color;
uniform vec4 _ColorA;
uniform vec4 _ColorB;
uniform vec4 _Shade; // Multiplies the side that faces away from the light.
uniform float _Rim;
uniform float _ReflectionPosition;

VARYING vec4 v_color;
VARYING vec3 v_normal;
VARYING vec3 v_traits; // glow, gloss, place across the model

#ifdef VERTEX
void main() {
    mat3x4 bone = Bone();
    v_normal = DirectionToView(bone, a_normal);
    v_color = a_color * _Color;
    v_traits = vec3(a_traits.zw, dot(a_position, vec3(0.5, 0.7, 0.0)) + 0.25);
#if defined(VARIANT_two_color) || defined(VARIANT_fire) || defined(VARIANT_metal)
    // Keeps some of the model's own light and dark, so that its face can still be read.
    float lightness = dot(a_color.rgb, vec3(0.3, 0.55, 0.15));
    float height = a_position.y * 0.6;
#if defined(VARIANT_fire)
    height += 0.3 * sin(a_position.y * 9.0 + a_position.x * 7.0 - u_time * 11.0);
#endif
    v_color = mix(_ColorA, _ColorB, clamp(height, 0.0, 1.0));
    v_color.rgb *= 0.3 + 0.7 * smoothstep(0.0, 0.6, lightness);
#endif
    gl_Position = ToClip(ToView(bone, a_position));
}
#else
const vec3 TO_LIGHT = vec3(-0.45, 0.53, -0.72);
const vec3 TO_GLINT = vec3(-0.36, 0.5, -0.788);

// 0 below the threshold and 1 above it, with an edge one pixel wide.
float Above(float threshold, float value) {
    return clamp((value - threshold) / (fwidth(value) + 1e-4) + 0.5, 0.0, 1.0);
}

void main() {
    vec3 normal = normalize(v_normal);
    float light = dot(normal, TO_LIGHT);
    float lit = max(Above(0.17, light), v_traits.x);
    vec3 color = v_color.rgb * mix(_Shade.rgb, vec3(0.9 + 0.13 * max(light, v_traits.x)), lit);

    // Light from behind catches the shaded edge and lifts it off the outline.
    color += _Rim * (v_color.rgb + vec3(0.1, 0.2, 0.5)) * Above(0.86, dot(normal.xy, vec2(0.94, -0.34))) * (1.0 - lit);
    float gloss = v_traits.y;
    float alpha = v_color.a;
#if defined(VARIANT_metal)
    color *= 1.0 - 0.3 * (Above(-0.15, normal.y) - Above(0.1, normal.y));
    gloss = 1.0;
#elif defined(VARIANT_ghost)
    alpha *= 0.25 + 0.75 * dot(normal.xy, normal.xy);
#elif defined(VARIANT_glare)
    color += 0.55 * (1.0 - Above(0.1, abs(v_traits.z - _ReflectionPosition)));
#endif
    color = mix(color, vec3(1.0), gloss * 0.85 * Above(0.965, dot(normal, TO_GLINT)));
    o_color = vec4(mix(color, _TintColor.rgb, _TintColor.a), alpha);
}
#endif
