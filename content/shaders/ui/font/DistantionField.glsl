// Distance-field text without effect.
@include ui/font/Include/FontProperties

@vertex
@include ui/font/Include/FontVertex

@fragment
@include ui/font/Include/FontFragment

void main() {
    TkFontCrop();
    float field = texture(_MainTex, vUv).a;
    vec4 fill = TkFontTint(vColor);
    fill.a *= TkFontEdge(field, _Threshold, _Smooth);
    tk_FragColor = TkFontCorrect(fill);
}
