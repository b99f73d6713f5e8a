// Distance-field text, plain or with one effect chosen by _effect_Type (0 none,
// 1 outline, 2 glow, 3 drop shadow). One program serves all four: each program
// costs the software rasteriser a compile and a megabyte or two, and the effects
// share one more read of the field.
// The outline reaches _effect_Width (in field units, 0.5 being the whole spread)
// beyond the glyph edge and is softened by _effect_Smooth; the drop shadow is the
// same shape read from the field at _effect_Offset (in uv: texels over the glyph
// texture's size). The glow fades out over _effect_Width of the field beyond the
// edge, its fall-off softened by _effect_Smooth.
@include OrvSDK/Gui/Font/Include/FontProperties

@vertex
@include OrvSDK/GUI/Include/GuiVertex

@fragment
@include OrvSDK/Gui/Font/Include/FontFragment

void main() {
    TkFontCrop();
    vec4 fill = TkFontTint(vColor);
    fill.a *= TkFontCover(_Threshold, _Smooth);
    if (_effect_Type == 0) {
        tk_FragColor = TkFontCorrect(fill);
        return;
    }
    float field = texture(_MainTex, _effect_Type == 3 ? vUv - _effect_Offset.xy : vUv).a;
    vec4 under;
    if (_effect_Type == 2) {
        float start = _Threshold - max(_effect_Width, 0.001);
        float glow = clamp((field - start) / max(_Threshold - start, 0.001), 0.0, 1.0);
        glow = smoothstep(0.0, 1.0 + _effect_Smooth, glow);
        under = TkFontEffect(vec4(_effect_Color.rgb, _effect_Color.a * glow));
    } else {
        under = TkFontEffect(_effect_Color);
        under.a *= TkFontEdge(field, _Threshold - _effect_Width, _effect_Smooth + 0.1);
    }
    tk_FragColor = TkFontCorrect(TkFontOver(fill, under));
}
