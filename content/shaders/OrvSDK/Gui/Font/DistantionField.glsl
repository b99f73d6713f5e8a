// Distance-field text without effect.
@include OrvSDK/Gui/Font/Include/FontProperties

@vertex
@include OrvSDK/GUI/Include/GuiVertex

@fragment
@include OrvSDK/Gui/Font/Include/FontFragment

void main() {
    TkFontCrop();
    vec4 fill = TkFontTint(vColor);
    fill.a *= TkFontCover(_Threshold, _Smooth);
    tk_FragColor = TkFontCorrect(fill);
}
