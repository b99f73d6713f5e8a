#pragma once
// Fills the tank for gold: the count grows by the tank's size, whatever is in it.
#include "presentation/windows/mission/fuel/FuelGoldButton.h"

namespace Tarvok::GUI::Components {

class FuelTankButton : public FuelGoldButton {
public:
    static constexpr float kCaptionPoints = 48.0f;

    explicit FuelTankButton(int price)
        : FuelGoldButton(price, "fuel.button.full.tank", kCaptionPoints, "FuelTankButton") {}

protected:
    void Buy() override;
};

} // namespace Tarvok::GUI::Components
