// A separable blur in two passes.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _blendText texture black
@property _uStep float 0
@property _vStep float 0
@property _pass float 0

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    // Pass 0 spreads along u, pass 1 along v.
    vec2 d = _pass < 0.5 ? vec2(_vStep, 0.0) : vec2(0.0, _uStep);
    vec4 sum = texture(_blendText, vUv) * 0.4;
    sum += texture(_blendText, vUv + d) * 0.2;
    sum += texture(_blendText, vUv - d) * 0.2;
    sum += texture(_blendText, vUv + d * 2.0) * 0.1;
    sum += texture(_blendText, vUv - d * 2.0) * 0.1;
    tk_FragColor = sum;
}
