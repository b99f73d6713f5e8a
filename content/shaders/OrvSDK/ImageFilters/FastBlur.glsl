// A separable blur in two passes.
@include OrvSDK/ImageFilters/Include/SeparablePass

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    vec2 d = _pass < 0.5 ? vec2(_vStep, 0.0) : vec2(0.0, _uStep);
    vec4 sum = texture(_blendText, vUv) * 0.4;
    sum += texture(_blendText, vUv + d) * 0.2;
    sum += texture(_blendText, vUv - d) * 0.2;
    sum += texture(_blendText, vUv + d * 2.0) * 0.1;
    sum += texture(_blendText, vUv - d * 2.0) * 0.1;
    tk_FragColor = sum;
}
