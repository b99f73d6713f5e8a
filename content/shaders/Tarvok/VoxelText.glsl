// Score text built of small cubes: warm gold, lit from above, with a white flash
// as it appears and one bright wave that lifts the columns left to right. The
// vertex colour holds each cube's place in the text (x in red, y in green).
@queue opaque
@cull off
@property _Color color 1 0.62 0.08 1
@property _HighColor color 1 0.9 0.4 1
@property _StartTime float 0
@property _ElapsedTime float 0
@property _NoiseTex texture white
@property _WaveHeight float 1.2

@vertex
out vec3 vNormal;
out vec4 vPlace;
out float vWave;

void main() {
    // The wave sweeps once across the text during its first second.
    float phase = clamp(_ElapsedTime * 2.2 - tk_Color.r * 1.2, 0.0, 1.0);
    float wave = sin(phase * 3.14159265);
    vec3 lifted = tk_Position + vec3(0.0, wave * _WaveHeight, 0.0);
    vNormal = normalize(tk_NormalToWorld * tk_Normal);
    vPlace = tk_Color;
    vWave = wave;
    gl_Position = tk_MatrixVP * tk_ObjectToWorld * vec4(lifted, 1.0);
}

@fragment
in vec3 vNormal;
in vec4 vPlace;
in float vWave;

void main() {
    vec3 key = normalize(vec3(0.35, 1.0, -0.45));
    float light = 0.4 + 0.6 * max(dot(normalize(vNormal), key), 0.0);
    float grain = texture(_NoiseTex, vPlace.xy * _NoiseTex_ST.xy + _NoiseTex_ST.zw).r;
    vec3 base = mix(_Color.rgb, _HighColor.rgb, clamp(vPlace.g + 0.15 * grain, 0.0, 1.0));
    float flash = 1.0 - clamp(_ElapsedTime * 4.0, 0.0, 1.0);
    vec3 color = base * light + vec3(0.3) * vWave + vec3(flash);
    tk_FragColor = vec4(min(color, vec3(1.0)), 1.0);
}
