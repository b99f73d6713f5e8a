// The blur with fewer taps, for bilinear-filtered targets.
@include OrvSDK/ImageFilters/Include/SeparablePass

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    vec2 d = _pass < 0.5 ? vec2(_vStep, 0.0) : vec2(0.0, _uStep);
    tk_FragColor = (texture(_blendText, vUv + d * 0.5) + texture(_blendText, vUv - d * 0.5)) * 0.5;
}
