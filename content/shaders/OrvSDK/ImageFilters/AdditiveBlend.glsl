// Adds a picture over what the target holds.
@queue opaque
@blend one one
@zwrite off
@ztest always
@cull off
@property _source texture black

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    tk_FragColor = texture(_source, vUv);
}
