// Places a GUI vertex in GUI pixels (y down), squashed or tilted about the
// perspective centre, and passes colour and uv on; pictures that scroll their
// texture define GUI_UV_OFFSET first. Shared by the picture and the font shaders,
// which declare the squash, the perspective and the vertex colours as switches:
// GUI vertices are few, and each keyword compiled in would be a program more.
out vec4 vColor;
out vec2 vUv;
out vec2 vPixel;

// How far the perspective squash leans per pixel from its centre.
const float kPerspectivePerPixel = 0.001;

void main() {
    vec4 world = tk_ObjectToWorld * vec4(tk_Position, 1.0);
    if (SGUI_VETREX_PROCESS_MATRIX || SGUI_VETREX_PROCESS_PERSPECTIVE) {
        vec2 centre = _MeshModifPetcpectiveCenter.xy;
        vec2 d = world.xy - centre;
        if (SGUI_VETREX_PROCESS_PERSPECTIVE) {
            float w = 1.0 + (d.y * _MeshModifMatrix.z + d.x * _MeshModifMatrix.w) * kPerspectivePerPixel;
            world.xy = centre + d * _MeshModifMatrix.xy / max(w, 0.05);
        } else {
            world.xy = centre + d * _MeshModifMatrix.xy;
        }
    }
    vPixel = world.xy;
    vColor = _Color;
    if (SGUI_MESH_COLOR_MULTIPLAY) vColor *= tk_Color;
#ifdef GUI_UV_OFFSET
    vUv = tk_Uv0 * _uvOffset.zw + _uvOffset.xy;
#else
    vUv = tk_Uv0;
#endif
    gl_Position = tk_MatrixVP * world;
}
