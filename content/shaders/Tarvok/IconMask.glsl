// The silhouette of an icon's objects: solid white wherever they cover.
@queue opaque
@blend off
@cull off

@vertex
void main() {
    gl_Position = tk_MatrixVP * tk_ObjectToWorld * vec4(tk_Position, 1.0);
}

@fragment
void main() {
    tk_FragColor = vec4(1.0);
}
