// Sprites, shots and effect light: texture times colour times vertex colour,
// blended. The blend factors are material values, so a shot can switch between
// alpha (5, 10) and additive (1, 1) without another shader; additive output is
// weighted by alpha. _AlphaOut scales the alpha written: light that only adds
// (flashes, exhaust, glows) sets 0 and leaves the target's alpha as it was.
@queue transparent
@blend _BlendingModeScr _BlendingModeDst
@zwrite off
@cull off
@property _Color color 1 1 1 1
@property _MainTex texture white
@property _BlendingModeScr float 5
@property _BlendingModeDst float 10
@property _AlphaOut float 1

@vertex
out vec4 vColor;
out vec2 vUv;
out float vAdded;

void main() {
    vColor = tk_Color * _Color;
    // Added light (one, one) takes the colour weighted by its coverage, as blending by
    // source alpha would: a sprite's clear texels add nothing.
    vAdded = _BlendingModeScr < 1.5 ? 1.0 : 0.0;
    vUv = tk_Uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = tk_MatrixVP * tk_ObjectToWorld * vec4(tk_Position, 1.0);
}

@fragment
in vec4 vColor;
in vec2 vUv;
in float vAdded;

void main() {
    vec4 c = texture(_MainTex, vUv) * vColor;
    c.rgb *= mix(1.0, c.a, vAdded);
    tk_FragColor = vec4(c.rgb, c.a * _AlphaOut);
}
