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
    return SGUI_TINT_OVERLAY ? vec4(mix(vec3(1.0), tint.rgb, tint.a), 1.0) : tint;
}

// An effect colour as drawn: it fades with its label, whose opacity is the alpha of
// the label's colour, so a faded label leaves no outline, glow or shadow behind.
vec4 TkFontEffect(vec4 effect) {
    // Overlaid, the colour's alpha is the tint's strength, not an opacity.
    return SGUI_TINT_OVERLAY ? effect : vec4(effect.rgb, effect.a * vColor.a);
}

// How much the field changes over one screen pixel. The field runs from 0 to 1 over
// sixteen texels (eight each side of the outline), so this follows from how many texels
// the pixel spans; it is taken from the texture coordinates, not from the field itself,
// whose slope vanishes along the middle of a stroke and would leave the stroke's pixels
// with no soft edge at all.
float TkFontPixelField() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    float texels = max(length(dFdx(vUv) * size), length(dFdy(vUv) * size));
    return texels / 16.0;
}

// One pixel soft at every size; a smoothing above the default widens the edge on purpose.
float TkFontEdgeWidth(float perPixel, float smoothing) {
    return max(perPixel, max(smoothing - 0.1, 0.0) + 0.0001);
}

float TkFontEdge(float field, float threshold, float smoothing) {
    float w = TkFontEdgeWidth(TkFontPixelField() * 0.7, smoothing);
    return smoothstep(threshold - w, threshold + w, field);
}

// The glyph's coverage of this pixel, from four samples across it. In small text a
// pixel spans several texels, and one sample in its middle can land either side of a
// stroke thinner than the pixel and drop it (the middle bar of an "E"); four keep
// every stroke, as a thinner, softer line where it is thinner than a pixel.
float TkFontCover(float threshold, float smoothing) {
    vec2 dx = dFdx(vUv) * 0.25;
    vec2 dy = dFdy(vUv) * 0.25;
    float w = TkFontEdgeWidth(TkFontPixelField() * 0.35, smoothing);
    float sum = smoothstep(threshold - w, threshold + w, texture(_MainTex, vUv - dx - dy).a);
    sum += smoothstep(threshold - w, threshold + w, texture(_MainTex, vUv + dx - dy).a);
    sum += smoothstep(threshold - w, threshold + w, texture(_MainTex, vUv - dx + dy).a);
    sum += smoothstep(threshold - w, threshold + w, texture(_MainTex, vUv + dx + dy).a);
    return sum * 0.25;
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
