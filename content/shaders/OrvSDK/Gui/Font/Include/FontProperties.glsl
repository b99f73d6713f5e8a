// What every font shader shares with the GUI shader, so the element's render
// modes (tint, vertex colours, saturation, alpha clip, mesh matrix, perspective,
// crop, blending) work on text too. The glyph texture holds a distance field in
// alpha: 0.5 on the outline, 1 inside, 0 outside, over eight texels each way.
@queue transparent
@blend _MySrcMode _MyDstMode
@zwrite off
@ztest always
@cull off
@keywords SGUI_CORRECTION_SATURATION SGUI_CORRECTION_ALPHA_CLIP SGUI_TINT_MULTIPLAY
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
@property _Smooth float 0.1
@property _Threshold float 0.5
@property _effect_Width float 0.1
@property _effect_Smooth float 0.05
@property _effect_Color color 0 0 0 1
@property _effect_Offset vector 0 0 0 0
@property _effect_Type int 0
