// Distance-field text over a soft glow that fades out over _effect_Width of the
// field beyond the edge, its fall-off softened by _effect_Smooth.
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
    float start = _Threshold - max(_effect_Width, 0.001);
    float glow = clamp((field - start) / max(_Threshold - start, 0.001), 0.0, 1.0);
    glow = smoothstep(0.0, 1.0 + _effect_Smooth, glow);
    vec4 halo = TkFontEffect(vec4(_effect_Color.rgb, _effect_Color.a * glow));
    tk_FragColor = TkFontCorrect(TkFontOver(fill, halo));
}
