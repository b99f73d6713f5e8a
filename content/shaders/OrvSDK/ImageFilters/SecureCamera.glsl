// A surveillance look: grey-green, with scan lines.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _frame texture black

@vertex
@include OrvSDK/ImageFilters/Include/FullScreenVertex

@fragment
in vec2 vUv;

void main() {
    vec3 c = texture(_frame, vUv).rgb;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    float line = 0.85 + 0.15 * step(0.5, fract(gl_FragCoord.y * 0.5));
    tk_FragColor = vec4(vec3(grey * 0.8, grey, grey * 0.8) * line, 1.0);
}
