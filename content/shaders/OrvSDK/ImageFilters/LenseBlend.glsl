// A bloom: the lens picture lights what the mask lets through.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _lens texture white
@property _mask texture black

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    vec4 m = texture(_mask, vUv);
    tk_FragColor = vec4(texture(_lens, vUv).rgb * m.rgb * m.a, m.a);
}
