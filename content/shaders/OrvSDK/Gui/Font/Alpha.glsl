// Text drawn straight from the glyph texture's alpha, for pixel-exact small sizes.
@include OrvSDK/Gui/Font/Include/FontProperties

@vertex
@include OrvSDK/GUI/Include/GuiVertex

@fragment
@include OrvSDK/Gui/Font/Include/FontFragment

void main() {
    TkFontCrop();
    vec4 fill = TkFontTint(vColor);
    fill.a *= texture(_MainTex, vUv).a;
    tk_FragColor = TkFontCorrect(fill);
}
