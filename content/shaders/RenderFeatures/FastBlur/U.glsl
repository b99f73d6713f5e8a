// One round of a separable five-tap blur: _offsetU holds the near tap in xy and the
// far tap in zw, across or down depending on the material.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _MainTex texture black
@property _offsetU vector 0 0 0 0

@vertex
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}

@fragment
in vec2 vUv;

void main() {
    vec4 sum = texture(_MainTex, vUv) * 0.4;
    sum += texture(_MainTex, vUv + _offsetU.xy) * 0.2;
    sum += texture(_MainTex, vUv - _offsetU.xy) * 0.2;
    sum += texture(_MainTex, vUv + _offsetU.zw) * 0.1;
    sum += texture(_MainTex, vUv - _offsetU.zw) * 0.1;
    tk_FragColor = sum;
}
