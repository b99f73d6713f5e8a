// Light that only adds: flashes, exhaust, glows. Alpha scales the colour before
// it is added, so fading a glow out is fading its alpha.
@queue transparent
@blend one one
@zwrite off
@cull off
@property _Color color 1 1 1 1
@property _MainTex texture white

@vertex
out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = tk_Color * _Color;
    vUv = tk_Uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = tk_MatrixVP * tk_ObjectToWorld * vec4(tk_Position, 1.0);
}

@fragment
in vec4 vColor;
in vec2 vUv;

void main() {
    vec4 c = texture(_MainTex, vUv) * vColor;
    tk_FragColor = vec4(c.rgb * c.a, 0.0);
}
