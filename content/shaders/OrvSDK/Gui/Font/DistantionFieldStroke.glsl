// Distance-field text with an outline of _effect_Width (in field units, 0.5 being
// the whole spread) around the glyph edge.
@include OrvSDK/Gui/Font/Include/FontProperties

@vertex
@include OrvSDK/GUI/Include/GuiVertex

@fragment
@include OrvSDK/Gui/Font/Include/FontFragment

void main() {
    TkFontCrop();
    float field = texture(_MainTex, vUv).a;
    vec4 fill = TkFontTint(vColor);
    fill.a *= TkFontCover(_Threshold, _Smooth);
    vec4 stroke = TkFontEffect(_effect_Color);
    stroke.a *= TkFontEdge(field, _Threshold - _effect_Width, _effect_Smooth + 0.1);
    tk_FragColor = TkFontCorrect(TkFontOver(fill, stroke));
}
