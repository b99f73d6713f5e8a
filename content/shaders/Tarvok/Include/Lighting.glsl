// Key light with a soft wrap, a cool rim towards the viewer's silhouette and a
// sky/ground ambient scaled by baked occlusion.
vec3 TkAmbient(vec3 normal, float occlusion) {
    float up = normal.y * 0.5 + 0.5;
    return mix(_GroundAmbient.rgb, _SkyAmbient.rgb, up) * occlusion;
}

float TkKeyTerm(vec3 normal) {
    vec3 toLight = normalize(_KeyLightDirection.xyz);
    // A little wrap keeps the shadow side from going flat.
    return clamp((dot(normal, toLight) + 0.15) / 1.15, 0.0, 1.0);
}

float TkRimTerm(vec3 normal, vec3 toEye) {
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    return edge * edge * edge;
}
