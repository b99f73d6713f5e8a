// A bloom: the lens picture lights what the mask lets through.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _lens texture white
@property _mask texture black

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    vec4 m = texture(_mask, vUv);
    tk_FragColor = vec4(texture(_lens, vUv).rgb * m.rgb * m.a, m.a);
}
