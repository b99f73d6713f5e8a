// One step down a reflection's blur chain: a box of four taps half a texel apart.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _MainTex texture black
@property blurOffsetX float 0
@property blurOffsetY float 0

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    vec2 d = vec2(blurOffsetX, blurOffsetY) * 0.5;
    vec4 sum = texture(_MainTex, vUv + vec2(d.x, d.y));
    sum += texture(_MainTex, vUv + vec2(-d.x, d.y));
    sum += texture(_MainTex, vUv + vec2(d.x, -d.y));
    sum += texture(_MainTex, vUv + vec2(-d.x, -d.y));
    tk_FragColor = sum * 0.25;
}
