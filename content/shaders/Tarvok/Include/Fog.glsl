// Height fog for the landscape far below: none at _BrdfFogStartHeight, full at the
// end height; _BrdfFogFade is 1 / (start - end). Only while BRDF_FOG_ENABLED is on,
// a switch that every shader including this declares.
uniform vec4 _BrdfFogColor;
uniform float _BrdfFogStartHeight;
uniform float _BrdfFogFade;

float TkFogAmount(vec3 worldPosition) {
    if (!BRDF_FOG_ENABLED) return 0.0;
    float depth = _BrdfFogStartHeight - worldPosition.y;
    return clamp(depth * _BrdfFogFade, 0.0, 1.0) * _BrdfFogColor.a;
}

vec3 TkApplyFog(vec3 color, vec3 worldPosition) {
    return mix(color, _BrdfFogColor.rgb, TkFogAmount(worldPosition));
}
