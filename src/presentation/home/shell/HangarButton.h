#pragma once
// The hangar's page button: besides the base look, a notice mark that blinks while
// some fitted equipment can be upgraded. At most one blink timer runs.
#include "framework/common/Timer.h"
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/home/shell/BottomMenuButton.h"

namespace Nimbra::Common {
class Timer;
}

namespace Tarvok::Emvironments::Base {

class HangarButton final : public BottomMenuButton {
public:
    static constexpr float kBlinkPeriodSeconds = 0.8f;

    explicit HangarButton(Action action);
    ~HangarButton() override;
    int section() const override { return 1; }

    // Follows the value until UnbindEvents; the observer runs at once.
    void BindEvents(Nimbra::Common::IObservableValueProvider<bool>& upgradeAvailable);
    void UnbindEvents();
    void UpgradeAvailable(bool value);
    void Notify();
    void Unnotify();

    void Hover() override;
    void Out() override;
    void Appear() override;
    void Desappear() override;

    Nimbra::UI::TexturedRect& noticeMark() const { return *noticeMarkIcon_; }
    bool Blinking() const { return static_cast<bool>(timer_); }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void Blink();

    core::Ref<Nimbra::UI::TexturedRect> noticeMarkIcon_;
    core::Ref<Nimbra::Common::Timer> timer_;
    Nimbra::Common::ObservableBinding<bool> binding_;
};

} // namespace Tarvok::Emvironments::Base
