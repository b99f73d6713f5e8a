// Text drawn straight from the glyph texture's alpha, for pixel-exact small sizes.
@include ui/font/Include/FontProperties

@vertex
@include ui/font/Include/FontVertex

@fragment
@include ui/font/Include/FontFragment

void main() {
    TkFontCrop();
    vec4 fill = TkFontTint(vColor);
    fill.a *= texture(_MainTex, vUv).a;
    tk_FragColor = TkFontCorrect(fill);
}
