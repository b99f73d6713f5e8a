#pragma once
// The named button styles of the game, built once from the atlas "buttons" after
// it is loaded: six nine-slice styles and twelve sprite styles.
#include "presentation/kit/buttons/ButtonStyle.h"

namespace Tarvok::GUI::Components {

class ButtonStyles {
public:
    static constexpr const char* kAtlasName = "buttons";
    static constexpr const char* kDefaultClickPath = "sound/gui/button_click";

    static void Init();
    static bool Inited();
    // Loaded on first use; null where no resources are wired.
    static core::Ref<engine::AudioClip> defaultClickSound();

    static RectedButtonStyle ButtonOnMain, BlueButton, LightBlueButton, GreenButton, RedButton, OfferButton;
    static SpriteButtonStyle LeftButton, RightButton, PlusButton, MinusButton, SettingsButton, AddFuelButton,
        AddStarsButton, AddGoldButton, CloseButton, InfoButton, ConfirmOkButton, ConfirmCancelButton;
};

} // namespace Tarvok::GUI::Components
