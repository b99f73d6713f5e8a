// Colour from one picture, alpha from the red channel of another (a white-on-
// transparent mask), for pictures drawn with straight alpha blending.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _RgbTex texture black
@property _AlphaTex texture black

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    float a = clamp(texture(_AlphaTex, vUv).r, 0.0, 1.0);
    tk_FragColor = vec4(texture(_RgbTex, vUv).rgb, a);
}
