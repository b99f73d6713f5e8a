// Copies a texture over the whole target, tinted by _Color: the plain blit, and
// the model for image filters (the quad's corners are already in clip space).
@cull off
@ztest always
@zwrite off
@property _MainTex texture white
@property _Color color 1 1 1 1

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    tk_FragColor = texture(_MainTex, vUv) * _Color;
}
