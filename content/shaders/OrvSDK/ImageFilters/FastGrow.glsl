// Grows opaque shapes: the brightest of the neighbours, in two passes.
@include OrvSDK/ImageFilters/Include/SeparablePass

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    vec2 d = _pass < 0.5 ? vec2(_vStep, 0.0) : vec2(0.0, _uStep);
    vec4 c = texture(_blendText, vUv);
    c = max(c, texture(_blendText, vUv + d));
    c = max(c, texture(_blendText, vUv - d));
    tk_FragColor = c;
}
