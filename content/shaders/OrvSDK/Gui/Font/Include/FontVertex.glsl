// Places a glyph vertex in GUI pixels (y down), squashed or tilted about the
// perspective centre the way the GUI shader does it, and passes colour and uv on.
out vec4 vColor;
out vec2 vUv;
out vec2 vPixel;

// How far the perspective squash leans per pixel from its centre.
const float kPerspectivePerPixel = 0.001;

void main() {
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
#if defined(SGUI_VETREX_PROCESS_MATRIX) || defined(SGUI_VETREX_PROCESS_PERSPECTIVE)
    vec2 centre = _MeshModifPetcpectiveCenter.xy;
    vec2 d = world.xy - centre;
#ifdef SGUI_VETREX_PROCESS_PERSPECTIVE
    float w = 1.0 + (d.y * _MeshModifMatrix.z + d.x * _MeshModifMatrix.w) * kPerspectivePerPixel;
    world.xy = centre + d * _MeshModifMatrix.xy / max(w, 0.05);
#else
    world.xy = centre + d * _MeshModifMatrix.xy;
#endif
#endif
    vPixel = world.xy;
    vColor = _Color;
#ifdef SGUI_MESH_COLOR_MULTIPLAY
    vColor *= tk_Color;
#endif
    vUv = tk_Uv0;
    gl_Position = tk_MatrixVP * world;
}
