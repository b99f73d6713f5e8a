// Places a GUI vertex in GUI pixels (y down), squashed or tilted about the
// perspective centre, and passes colour and uv on; pictures that scroll their
// texture define GUI_UV_OFFSET first. Shared by the picture and the font shaders.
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
#ifdef GUI_UV_OFFSET
    vUv = tk_Uv0 * _uvOffset.zw + _uvOffset.xy;
#else
    vUv = tk_Uv0;
#endif
    gl_Position = tk_MatrixVP * world;
}
