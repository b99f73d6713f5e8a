#pragma once
// Two hours of unlimited fuel for gold, added after the later of now and the end
// of a period already running.
#include "presentation/windows/mission/fuel/FuelGoldButton.h"

namespace Tarvok::GUI::Components {

class UnlimitButton : public FuelGoldButton {
public:
    static constexpr float kCaptionPoints = 40.0f;
    static constexpr int kUnlimitedSeconds = 7200;

    explicit UnlimitButton(int price)
        : FuelGoldButton(price, "fuel.button.unlimit", kCaptionPoints, "UnlimitButton") {}

protected:
    void SetUp() override;
    void Buy() override;
};

} // namespace Tarvok::GUI::Components
