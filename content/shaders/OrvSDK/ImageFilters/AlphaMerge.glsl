// Colour from one picture, alpha from the other.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _color texture black
@property _alpha texture white

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    tk_FragColor = vec4(texture(_color, vUv).rgb, texture(_alpha, vUv).a);
}
