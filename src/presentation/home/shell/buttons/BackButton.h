#pragma once
// A compact back button: an arrow and the back caption that shrinks to fit, both
// turning yellow while pressed. Smaller than the bottom-edge back button of full
// screens, for panels that have no bottom bar.
#include "presentation/kit/buttons/BottomButtons.h"

namespace Tarvok::Emvironments::Base {

class BackButton final : public GUI::Components::BottomButtonBase {
public:
    static constexpr core::Vec4 kPressedColor{1.0f, 1.0f, 0.0f, 1.0f};

    BackButton();

    void Hover() override;
    void Out() override;
};

} // namespace Tarvok::Emvironments::Base
