#pragma once
// The window in which the player refuels: the tank with its restore timer, a full
// tank or two hours of unlimited fuel for gold, and two units for an advert. While
// unlimited fuel runs, the offers give way to a count-down to its end. Only one is
// open at a time: openers read `opened` first. It closes only by its back button or
// the back key; buying keeps it open.
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/widgets/FuelBak.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/mission/fuel/FreeFuelButton.h"
#include "presentation/windows/mission/fuel/FuelTankButton.h"
#include "presentation/windows/mission/fuel/UnlimitButton.h"
#include "ui/drawables/Panel.h"

namespace Tarvok::Progress {
class FuerState;
}

namespace Tarvok::GUI::Components {

class FuelWindow : public SceneOverridedWindow {
public:
    static constexpr int kDepth = 600;
    static constexpr int kTankPrice = 10;
    static constexpr int kUnlimitPrice = 25;

    FuelWindow();
    ~FuelWindow() override;

    // True while a fuel window exists.
    static bool opened();

    std::string WindowsName() const override { return "FuelWindow"; }

    FuelTankButton& fuelTankButton() const { return *_fuelTankButton; }
    UnlimitButton& unlimitButton() const { return *_unlimitButton; }
    FreeFuelButton& freeFuelButton() const { return *_freeFuelButton; }
    Helpers::IconedLabel& unlimitedLabel() const { return *_unlimitedLabel; }
    Helpers::ExpireTimer& unlimitedTimer() const { return *_unlimitedTimer; }
    Nimbra::UI::Label& descLabel() const { return *_descLabel; }
    FuelBak& fuelBak() const { return *_fuelBak; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateParts();
    void ShowAnimation();
    void UnlimitedChanged(bool unlimited);
    void ButtonsAppear();

    Progress::FuerState* _fuel = nullptr;
    core::Ref<Nimbra::UI::StretchVertical> _canvas;
    core::Ref<Nimbra::UI::TexturedRect> _rewardBackGlow, _fuelImage;
    core::Ref<FuelBak> _fuelBak;
    core::Ref<Nimbra::UI::Label> _descLabel;
    core::Ref<FuelTankButton> _fuelTankButton;
    core::Ref<UnlimitButton> _unlimitButton;
    core::Ref<FreeFuelButton> _freeFuelButton;
    core::Ref<Helpers::IconedLabel> _unlimitedLabel;
    core::Ref<Helpers::ExpireTimer> _unlimitedTimer;
};

} // namespace Tarvok::GUI::Components
