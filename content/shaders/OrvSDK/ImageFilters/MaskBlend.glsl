// Blends the front picture over the back one where the mask is opaque.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _back texture black
@property _front texture black
@property _mask texture black

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    tk_FragColor = mix(texture(_back, vUv), texture(_front, vUv), texture(_mask, vUv).a);
}
