// Colour from one picture, alpha from the other.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _color texture black
@property _alpha texture white

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    tk_FragColor = vec4(texture(_color, vUv).rgb, texture(_alpha, vUv).a);
}
