// Bakes a light map: the surface picture's response (u: light facing, v: view
// facing) lit by the light-data picture's colours, sampled at the same place.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _MainTex texture white
@property _surface texture white
@property _lightData texture white

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    vec4 surface = texture(_surface, vUv);
    vec4 light = texture(_lightData, vUv);
    tk_FragColor = vec4(surface.rgb * light.rgb, surface.a);
}
