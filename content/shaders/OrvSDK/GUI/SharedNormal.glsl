// The shader of every GUI picture. Positions are GUI pixels (y down); "_Crop" is
// the clip as (-left, -top, right, bottom) and discards what lies outside; the
// blend factors are material values (5/10 alpha, 1/1 additive, 1/0 replace). The
// keywords switch colour correction, tint, vertex squash and perspective, masks
// and vertex colours.
@queue transparent
@blend _MySrcMode _MyDstMode
@zwrite off
@ztest always
@cull off
@keywords SGUI_CORRECTION_SATURATION SGUI_CORRECTION_ALPHA_CLIP SGUI_TINT_MULTIPLAY SGUI_MASK_STENCIL SGUI_MASK_MOTION
@switches SGUI_TINT_OVERLAY SGUI_VETREX_PROCESS_MATRIX SGUI_VETREX_PROCESS_PERSPECTIVE SGUI_MESH_COLOR_MULTIPLAY
@property _Color color 1 1 1 1
@property _MainTex texture white
@property _uvOffset vector 0 0 1 1
@property _Crop vector 1000000000 1000000000 1000000000 1000000000
@property _MySrcMode float 5
@property _MyDstMode float 10
@property _CorrectionData vector 1 0 1 0
@property _MeshModifMatrix vector 1 1 0 0
@property _MeshModifPetcpectiveCenter vector 0 0 0 0
@property _Mask texture white
@property _mask_FlowOffset vector 0 0 0 0
@property _mask_Projection vector 1 1 0 0
@property _stancil_UV vector 0 0 1 1
@property _stancil_Threashold vector 0 1 0 0

@vertex
#define GUI_UV_OFFSET
@include OrvSDK/GUI/Include/GuiVertex

@fragment
in vec4 vColor;
in vec2 vUv;
in vec2 vPixel;

void main() {
    if (vPixel.x < -_Crop.x || vPixel.y < -_Crop.y || vPixel.x > _Crop.z || vPixel.y > _Crop.w) discard;
    vec4 tex = texture(_MainTex, vUv);
    vec4 c = SGUI_TINT_OVERLAY ? vec4(mix(tex.rgb, vColor.rgb, vColor.a), tex.a) : tex * vColor;
#ifdef SGUI_CORRECTION_SATURATION
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(vec3(grey), c.rgb, _CorrectionData.x);
#endif
#ifdef SGUI_CORRECTION_ALPHA_CLIP
    c.a = smoothstep(_CorrectionData.y, _CorrectionData.z, c.a);
#endif
#ifdef SGUI_MASK_STENCIL
    float m = texture(_Mask, vUv * _stancil_UV.zw + _stancil_UV.xy).a;
    c.a *= smoothstep(_stancil_Threashold.x, _stancil_Threashold.y, m);
#endif
#ifdef SGUI_MASK_MOTION
    c.a *= texture(_Mask, vUv * _mask_Projection.xy + _mask_FlowOffset.xy).a;
#endif
    // Additive blending (one, one) takes straight-alpha art: weigh the colour by its alpha.
    if (_MySrcMode < 1.5 && _MyDstMode > 0.5) c.rgb *= c.a;
    tk_FragColor = c;
}
