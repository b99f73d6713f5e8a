// Craft, props and pickups. Vertex colour carries the palette colour in rgb and
// baked ambient occlusion in alpha (1 open, 0 buried). _Brdf and _BrdfLight, a
// light ramp and a light tint from the map, are optional: unset they read white
// and leave the built-in light as it is, and a texture left unset is not sampled. _Brdf_SurfaceData: x specular strength,
// y glossiness 0..1, z rim strength.
// VOXEL_TEXT_ON draws the score text built of small cubes instead: from _Color to
// _HighColor up the text, lit from above by a light of its own, with a white flash
// as it appears and one bright wave that lifts the columns left to right. Its vertex
// colour holds each cube's place in the text (x in red, y in green) and _NoiseTex,
// when set, grains the colour. The text shares this program rather than having its
// own, since each program costs the software rasteriser a compile, a burst of memory
// and a megabyte for the whole run.
@queue opaque
@switches EMISSION_CONST_ON EMISSION_MULTIPLY_ON BRDF_FOG_ENABLED VOXEL_TEXT_ON
@property _Color color 1 1 1 1
@property _MainTex texture white
@property _Brdf texture white
@property _BrdfLight texture white
@property _Brdf_SurfaceData vector 0.35 0.55 1 0
@property _EmissionConstant float 0
@property _EmissionMultiplier float 1
@property _EmissionMap texture black
@property _EmissionColor color 1 1 1 1
@property _HighColor color 1 0.9 0.4 1
@property _StartTime float 0
@property _ElapsedTime float 0
@property _NoiseTex texture white
@property _WaveHeight float 1.2
@include Tarvok/Include/LightProperties

@vertex
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

void main() {
    vNormal = normalize(tk_NormalToWorld * tk_Normal);
    vColor = tk_Color;
    if (VOXEL_TEXT_ON) {
        // The wave sweeps once across the text during its first second; the text has
        // no picture, so its lift rides to the fragment in vUv.x.
        float phase = clamp(_ElapsedTime * 2.2 - tk_Color.r * 1.2, 0.0, 1.0);
        float wave = sin(phase * 3.14159265);
        vec3 lifted = tk_Position + vec3(0.0, wave * _WaveHeight, 0.0);
        vUv = vec2(wave, 0.0);
        gl_Position = tk_MatrixVP * tk_ObjectToWorld * vec4(lifted, 1.0);
        return;
    }
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
    vWorld = world.xyz;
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

vec3 VoxelTextColor() {
    vec3 key = normalize(vec3(0.35, 1.0, -0.45));
    float light = 0.4 + 0.6 * max(dot(normalize(vNormal), key), 0.0);
#ifdef TK_SET_NoiseTex
    float grain = texture(_NoiseTex, vColor.xy * _NoiseTex_ST.xy + _NoiseTex_ST.zw).r;
#else
    float grain = 1.0;
#endif
    vec3 base = mix(_Color.rgb, _HighColor.rgb, clamp(vColor.g + 0.15 * grain, 0.0, 1.0));
    float flash = 1.0 - clamp(_ElapsedTime * 4.0, 0.0, 1.0);
    vec3 color = base * light + vec3(0.3) * vUv.x + vec3(flash);
    return min(color, vec3(1.0));
}

void main() {
    if (VOXEL_TEXT_ON) {
        tk_FragColor = vec4(VoxelTextColor(), 1.0);
        return;
    }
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
