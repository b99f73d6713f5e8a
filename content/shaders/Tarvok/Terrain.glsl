// The landscape far below: vertex colour tinted between a low and a high colour
// by world height, lit softly by the key light, and fogged. Muted on purpose, so
// craft and shots stand out on every ground.
@queue opaque
@switches BRDF_FOG_ENABLED
@property _LowColor color 0.32 0.36 0.3 1
@property _HighColor color 0.62 0.58 0.5 1
@property _HeightRange vector -40 40 0 0
@property _Saturation float 0.75
@include Tarvok/Include/LightProperties

@vertex
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;

void main() {
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(tk_NormalToWorld * tk_Normal);
    vColor = tk_Color;
    gl_Position = tk_MatrixVP * world;
}

@fragment
@include Tarvok/Include/Fog
@include Tarvok/Include/Lighting
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;

void main() {
    vec3 normal = normalize(vNormal);
    float h = clamp((vWorld.y - _HeightRange.x) / max(_HeightRange.y - _HeightRange.x, 0.001), 0.0, 1.0);
    vec3 tint = mix(_LowColor.rgb, _HighColor.rgb, h);
    vec3 albedo = vColor.rgb * tint;
    float grey = dot(albedo, vec3(0.299, 0.587, 0.114));
    albedo = mix(vec3(grey), albedo, _Saturation);
    vec3 light = TkAmbient(normal, vColor.a) + _KeyLightColor.rgb * TkKeyTerm(normal) * 0.8;
    tk_FragColor = vec4(TkApplyFog(albedo * light, vWorld), 1.0);
}
