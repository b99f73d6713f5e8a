// The scene light every lit shader shares. Cameras or environments may override
// each with a global value of the same name; these defaults light a battle from
// the upper left, warm, with a cool rim.
@property _KeyLightDirection vector -0.45 0.8 -0.4 0
@property _KeyLightColor color 1.05 0.97 0.86 1
@property _RimLightColor color 0.55 0.72 1.0 1
@property _SkyAmbient color 0.42 0.47 0.56 1
@property _GroundAmbient color 0.27 0.24 0.22 1
