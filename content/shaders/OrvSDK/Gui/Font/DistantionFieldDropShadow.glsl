// Distance-field text over its own shadow, read from the field at _effect_Offset
// (in uv: texels over the glyph texture's size); the shadow reaches _effect_Width
// beyond the edge and is softened by _effect_Smooth.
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
    float shifted = texture(_MainTex, vUv - _effect_Offset.xy).a;
    vec4 shadow = TkFontEffect(_effect_Color);
    shadow.a *= TkFontEdge(shifted, _Threshold - _effect_Width, _effect_Smooth + 0.1);
    tk_FragColor = TkFontCorrect(TkFontOver(fill, shadow));
}
