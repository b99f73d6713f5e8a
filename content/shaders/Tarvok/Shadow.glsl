// A soft blob on the ground under a craft: a quad whose uv runs 0..1 across,
// dark in the middle and gone at the rim. It fades into the fog with the ground.
@queue 2900
@blend srcalpha oneminussrcalpha
@zwrite off
@cull off
@switches BRDF_FOG_ENABLED
@property _Color color 0.05 0.06 0.1 0.55
@property _Softness float 0.6

@vertex
out vec3 vWorld;
out vec2 vUv;

void main() {
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
    vWorld = world.xyz;
    vUv = tk_Uv0;
    gl_Position = tk_MatrixVP * world;
}

@fragment
@include Tarvok/Include/Fog
in vec3 vWorld;
in vec2 vUv;

void main() {
    float r = length(vUv * 2.0 - 1.0);
    float blob = 1.0 - smoothstep(1.0 - clamp(_Softness, 0.01, 1.0), 1.0, r);
    float alpha = _Color.a * blob * (1.0 - TkFogAmount(vWorld));
    tk_FragColor = vec4(_Color.rgb, alpha);
}
