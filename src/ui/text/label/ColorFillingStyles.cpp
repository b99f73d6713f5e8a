/*
 * Builds the preset fillings and keeps them in one shared record that the accessors read and
 * replace. Init must run before the getters return styles, since the slots start empty and a reset
 * empties them again.
 */
#include "ui/text/label/ColorFillingStyles.h"

#include "core/Statics.h"

namespace Nimbra::UI {

namespace {

struct Presets {
    core::Ref<ColorFillingStyle> defaultWhite, defaultWhiteInactive, lightGold, lightGoldInactive,
        lightSilver, lightSilverInactive;
};

Presets& P() {
    static Presets presets;
    return presets;
}

const core::ResetHook kReset([] { P() = Presets{}; });

core::Ref<ColorFillingStyle> Style(core::Vec4 first, core::Vec4 second, FontColorFilling filling) {
    return core::Make<ColorFillingStyle>(first, second, filling);
}

} // namespace

// Running it again is fine for the pairing, which each style accepts once, because all styles are
// made anew.
void ColorFillingStyles::Init() {
    Presets& p = P();
    const core::Vec4 white(1, 1, 1, 1), paleGrey(0.8627f, 0.8627f, 0.8627f, 1),
        grey(0.6706f, 0.6706f, 0.6706f, 1);
    p.defaultWhite = Style(white, white, FontColorFilling::solid);
    p.defaultWhiteInactive = Style(paleGrey, paleGrey, FontColorFilling::solid);
    p.defaultWhite->SetIactive(p.defaultWhiteInactive);
    p.lightGold = Style({0.9961f, 0.9765f, 0.7294f, 1}, {0.8157f, 0.7765f, 0.0275f, 1},
                        FontColorFilling::verticalGradient);
    // The inactive look is a gradient as well, because SetIactive refuses a partner of another
    // filling kind.
    p.lightGoldInactive = Style(paleGrey, grey, FontColorFilling::verticalGradient);
    p.lightGold->SetIactive(p.lightGoldInactive);
    p.lightSilver = Style({0.8275f, 0.902f, 0.9255f, 1}, {0.2534f, 0.6703f, 0.8019f, 1},
                          FontColorFilling::verticalGradient);
    p.lightSilverInactive = Style(paleGrey, grey, FontColorFilling::verticalGradient);
    p.lightSilver->SetIactive(p.lightSilverInactive);
}

// Makes a getter and a setter for one slot. The setter swaps only that slot: after a new
// DefaultWhite_Inactive, the current DefaultWhite still returns its old partner from GetInactive.
#define TARVOK_TEXT_PRESET(Name, field)                                                                      \
    const core::Ref<ColorFillingStyle>& ColorFillingStyles::Name() { return P().field; }                     \
    void ColorFillingStyles::Name(core::Ref<ColorFillingStyle> style) { P().field = std::move(style); }
TARVOK_TEXT_PRESET(DefaultWhite, defaultWhite)
TARVOK_TEXT_PRESET(DefaultWhite_Inactive, defaultWhiteInactive)
TARVOK_TEXT_PRESET(LightGold, lightGold)
TARVOK_TEXT_PRESET(LightGold_Inactive, lightGoldInactive)
TARVOK_TEXT_PRESET(LightSilver, lightSilver)
TARVOK_TEXT_PRESET(LightSilver_Inactive, lightSilverInactive)
#undef TARVOK_TEXT_PRESET

} // namespace Nimbra::UI
