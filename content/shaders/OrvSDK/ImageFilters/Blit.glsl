// Copies a picture into a rectangle of the target; _projection is the rectangle's centre offset (xy) and size (zw), both as shares of the target.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _source texture black
@property _projection vector 0 0 1 1

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    vec2 uv = (vUv * 2.0 - 1.0 - _projection.xy) / _projection.zw * 0.5 + 0.5;
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) discard;
    tk_FragColor = texture(_source, uv);
}
