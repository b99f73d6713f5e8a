#pragma once
// The framework's preset text fillings, made once at start-up: white, light gold
// and light silver, each paired with the grey it shows while inactive.
#include "ui/text/label/ColorFillingStyle.h"

namespace Nimbra::UI {

class ColorFillingStyles {
public:
    static void Init();

#define TARVOK_TEXT_PRESET(Name)                                                                             \
    static const core::Ref<ColorFillingStyle>& Name();                                                       \
    static void Name(core::Ref<ColorFillingStyle> style);
    TARVOK_TEXT_PRESET(DefaultWhite)
    TARVOK_TEXT_PRESET(DefaultWhite_Inactive)
    TARVOK_TEXT_PRESET(LightGold)
    TARVOK_TEXT_PRESET(LightGold_Inactive)
    TARVOK_TEXT_PRESET(LightSilver)
    TARVOK_TEXT_PRESET(LightSilver_Inactive)
#undef TARVOK_TEXT_PRESET
};

} // namespace Nimbra::UI
