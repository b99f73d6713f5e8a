// The vertex stage of every image filter: a quad over the whole target, its uv
// passed on as vUv.
out vec2 vUv;

void main() {
    vUv = tk_Uv0;
    gl_Position = vec4(tk_Position.xy, 0.0, 1.0);
}
