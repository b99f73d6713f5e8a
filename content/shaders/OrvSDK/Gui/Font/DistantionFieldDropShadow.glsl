// Distance-field text with a drop shadow: the plain shader draws every effect, chosen by
// the material's _effect_Type, so this name shares its programs.
@alias OrvSDK/Gui/Font/DistantionField
