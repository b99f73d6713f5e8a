// Adds a picture over what the target holds.
@queue opaque
@blend one one
@zwrite off
@ztest always
@cull off
@property _source texture black

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    tk_FragColor = texture(_source, vUv);
}
