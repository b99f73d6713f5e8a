// Craft, props and pickups. Vertex colour carries the palette colour in rgb and
// baked ambient occlusion in alpha (1 open, 0 buried). _Brdf and _BrdfLight, a
// light ramp and a light tint from the map, are optional: unset they read white
// and leave the built-in light as it is, and a texture left unset is not sampled. _Brdf_SurfaceData: x specular strength,
// y glossiness 0..1, z rim strength.
@queue opaque
@switches EMISSION_CONST_ON EMISSION_MULTIPLY_ON BRDF_FOG_ENABLED
@property _Color color 1 1 1 1
@property _MainTex texture white
@property _Brdf texture white
@property _BrdfLight texture white
@property _Brdf_SurfaceData vector 0.35 0.55 1 0
@property _EmissionConstant float 0
@property _EmissionMultiplier float 1
@property _EmissionMap texture black
@property _EmissionColor color 1 1 1 1
@include Tarvok/Include/LightProperties

@vertex
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

void main() {
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(tk_NormalToWorld * tk_Normal);
    vColor = tk_Color;
    vUv = tk_Uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = tk_MatrixVP * world;
}

@fragment
@include Tarvok/Include/Fog
@include Tarvok/Include/Lighting
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(tk_CameraPosition - vWorld);
    vec3 toLight = normalize(_KeyLightDirection.xyz);
    vec3 albedo = vColor.rgb * _Color.rgb;
#ifdef TK_SET_MainTex
    albedo *= texture(_MainTex, vUv).rgb;
#endif
    float occlusion = vColor.a;

    float key = TkKeyTerm(normal);
    vec3 keyLight = _KeyLightColor.rgb * key * mix(1.0, occlusion, 0.5);
#ifdef TK_SET_Brdf
    keyLight *= texture(_Brdf, vec2(key, _Brdf_SurfaceData.y)).rgb;
#endif
    vec3 color = albedo * (TkAmbient(normal, occlusion) + keyLight);
#ifdef TK_SET_BrdfLight
    color *= texture(_BrdfLight, vUv).rgb;
#endif

    float gloss = mix(8.0, 64.0, _Brdf_SurfaceData.y);
    float specular = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), gloss) * _Brdf_SurfaceData.x;
    color += _KeyLightColor.rgb * specular * key * occlusion;
    color += _RimLightColor.rgb * TkRimTerm(normal, toEye) * _Brdf_SurfaceData.z * 0.6 * occlusion;

    if (EMISSION_MULTIPLY_ON) color *= _EmissionMultiplier;
    if (EMISSION_CONST_ON) color += albedo * _EmissionColor.rgb * _EmissionConstant;
#ifdef TK_SET_EmissionMap
    color += texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb;
#endif

    tk_FragColor = vec4(TkApplyFog(color, vWorld), _Color.a);
}
