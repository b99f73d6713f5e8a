#pragma once
// The fuel counter of the top bar: units over the tank size, the count-down to the
// next restored unit while the tank is not full, and during unlimited fuel its icon
// and count-down in place of the count. Its add button opens the fuel window.
#include "presentation/home/shell/topbar/CounterBlock.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/TexturedRect.h"

namespace Nimbra::UI {
class TexturedRect;
}
namespace Tarvok::GUI::Components {
class SpriteButton;
}
namespace Tarvok::GUI::Helpers {
class ExpireTimer;
} // namespace Tarvok::GUI::Helpers
namespace Tarvok::Progress {
class FuerState;
}

namespace Tarvok::Emvironments::Base {

class FuelBlock final : public CounterBlock {
public:
    FuelBlock();
    ~FuelBlock() override;

    Nimbra::UI::TexturedRect& unlimitedIcon() const { return *_unlimitedIcon; }
    GUI::Helpers::ExpireTimer& unlimitedTimer() const { return *_unlimitedTimer; }
    GUI::Helpers::ExpireTimer& fuelRecoveryTimer() const { return *_fuelRecoveryTimer; }

protected:
    void SetUp() override;
    void OnRemove() override;
    Nimbra::Common::IObservableValueProvider<int>* Data() const override;
    std::string FormateValue(int value) const override;

private:
    void BindFuel();
    void UnbindFuel();
    void ChangeFuelCount(int count);
    void ChangeRestoreTimer(int restoreTime);
    void ChangeUnlimitedStatus(bool unlimited);
    core::Ref<GUI::Helpers::ExpireTimer> MakeTimer(const char* name);

    core::Ref<Nimbra::UI::TexturedRect> _unlimitedIcon;
    core::Ref<GUI::Helpers::ExpireTimer> _unlimitedTimer, _fuelRecoveryTimer;
    Nimbra::Common::ObservableBinding<int> countBinding_, restoreBinding_;
    Nimbra::Common::ObservableBinding<bool> unlimitedBinding_;
};

} // namespace Tarvok::Emvironments::Base
