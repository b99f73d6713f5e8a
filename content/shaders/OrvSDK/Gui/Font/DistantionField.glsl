// Distance-field text without effect.
@include OrvSDK/Gui/Font/Include/FontProperties

@vertex
@include OrvSDK/GUI/Include/GuiVertex

@fragment
@include OrvSDK/Gui/Font/Include/FontFragment

void main() {
    TkFontCrop();
    float field = texture(_MainTex, vUv).a;
    vec4 fill = TkFontTint(vColor);
    fill.a *= TkFontEdge(field, _Threshold, _Smooth);
    tk_FragColor = TkFontCorrect(fill);
}
