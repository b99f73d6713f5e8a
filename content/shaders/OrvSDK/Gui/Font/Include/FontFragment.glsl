// Shared steps of the font fragment stages: the crop rectangle, the fill colour,
// distance-field coverage and the final colour correction.
in vec4 vColor;
in vec2 vUv;
in vec2 vPixel;

void TkFontCrop() {
    if (vPixel.x < -_Crop.x || vPixel.y < -_Crop.y || vPixel.x > _Crop.z || vPixel.y > _Crop.w) discard;
}

// The glyph's colour before coverage: white glyphs tinted as GUI pictures are.
vec4 TkFontTint(vec4 tint) {
#ifdef SGUI_TINT_OVERLAY
    return vec4(mix(vec3(1.0), tint.rgb, tint.a), 1.0);
#else
    return tint;
#endif
}

// An effect colour as drawn: it fades with its label, whose opacity is the alpha of
// the label's colour, so a faded label leaves no outline, glow or shadow behind.
vec4 TkFontEffect(vec4 effect) {
#ifdef SGUI_TINT_OVERLAY
    // Here the colour's alpha is the tint's strength, not an opacity.
    return effect;
#else
    return vec4(effect.rgb, effect.a * vColor.a);
#endif
}

// The field's change over one screen pixel keeps edges one pixel soft at every
// size; a smoothing above the default widens them on purpose.
float TkFontEdge(float field, float threshold, float smoothing) {
    float w = max(fwidth(field) * 0.7, max(smoothing - 0.1, 0.0) + 0.0001);
    return smoothstep(threshold - w, threshold + w, field);
}

// The glyph fill laid over an effect colour, both with their own coverage.
vec4 TkFontOver(vec4 fill, vec4 under) {
    float a = fill.a + under.a * (1.0 - fill.a);
    vec3 rgb = (fill.rgb * fill.a + under.rgb * under.a * (1.0 - fill.a)) / max(a, 0.0001);
    return vec4(rgb, a);
}

vec4 TkFontCorrect(vec4 c) {
#ifdef SGUI_CORRECTION_SATURATION
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(vec3(grey), c.rgb, _CorrectionData.x);
#endif
#ifdef SGUI_CORRECTION_ALPHA_CLIP
    c.a = smoothstep(_CorrectionData.y, _CorrectionData.z, c.a);
#endif
    return c;
}
