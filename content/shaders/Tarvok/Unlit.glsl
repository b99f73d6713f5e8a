// Flat colour: texture times colour times vertex colour, opaque, fogged when
// the fog is on. For backgrounds, glows baked into geometry and debug shapes.
// The texture is always sampled, the white one where none is set: one program for
// glows and textured pictures alike, since each program costs the software
// rasteriser a megabyte for the whole run and a white texel leaves the colour as it is.
@queue opaque
@switches BRDF_FOG_ENABLED
@property _Color color 1 1 1 1
@property _MainTex texture white

@vertex
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;

void main() {
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
    vWorld = world.xyz;
    vColor = tk_Color;
    vUv = tk_Uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = tk_MatrixVP * world;
}

@fragment
@include Tarvok/Include/Fog
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;

void main() {
    vec4 color = _Color * vColor * texture(_MainTex, vUv);
    tk_FragColor = vec4(TkApplyFog(color.rgb, vWorld), color.a);
}
