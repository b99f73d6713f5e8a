// The landscape and the props that stand on it: the craft shader's light and fog,
// worked out at the vertices. The ground's facets are flat and a few pixels
// across, so its light hardly changes over one, while a software rasteriser pays
// for every pixel's work many times over what it pays for a vertex's. A vertex
// without a normal glows (a lamp on a prop): it keeps its own colour, as the unlit
// shader would draw it, so that lamps need no draw of their own.
@queue opaque
@switches BRDF_FOG_ENABLED
@property _Color color 1 1 1 1
@property _Brdf_SurfaceData vector 0.35 0.55 1 0
@include Tarvok/Include/LightProperties

@vertex
@include Tarvok/Include/Fog
@include Tarvok/Include/Lighting
out vec3 vColor;

void main() {
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
    gl_Position = tk_MatrixVP * world;
    vec3 albedo = tk_Color.rgb * _Color.rgb;
    if (dot(tk_Normal, tk_Normal) < 0.25) {
        vColor = TkApplyFog(albedo, world.xyz);
        return;
    }
    vec3 normal = normalize(tk_NormalToWorld * tk_Normal);
    vec3 toEye = normalize(tk_CameraPosition - world.xyz);
    vec3 toLight = normalize(_KeyLightDirection.xyz);
    float occlusion = tk_Color.a;

    float key = TkKeyTerm(normal);
    vec3 keyLight = _KeyLightColor.rgb * key * mix(1.0, occlusion, 0.5);
    vec3 color = albedo * (TkAmbient(normal, occlusion) + keyLight);
    float gloss = mix(8.0, 64.0, _Brdf_SurfaceData.y);
    float specular = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), gloss) * _Brdf_SurfaceData.x;
    color += _KeyLightColor.rgb * specular * key * occlusion;
    color += _RimLightColor.rgb * TkRimTerm(normal, toEye) * _Brdf_SurfaceData.z * 0.6 * occlusion;

    vColor = TkApplyFog(color, world.xyz);
}

@fragment
in vec3 vColor;

void main() {
    tk_FragColor = vec4(vColor, _Color.a);
}
