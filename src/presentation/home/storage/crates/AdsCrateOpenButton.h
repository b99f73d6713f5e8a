#pragma once
// The advert slot's green "open" button with the advert mark: active only while a
// rewarded video is ready, as every advert button.
#include "presentation/kit/buttons/AdsGreenButton.h"

namespace Tarvok::Progress {
class AdsIntervalSlot;
}

namespace Tarvok::Emvironments::Base {

class AdsCrateOpenButton : public Nimbra::UI::Chain<AdsCrateOpenButton, GUI::Components::AdsGreenButton> {
public:
    explicit AdsCrateOpenButton(Progress::AdsIntervalSlot& adsSlot);
    ~AdsCrateOpenButton() override;

protected:
    void SetUp() override;

private:
    core::Ref<Progress::AdsIntervalSlot> _slot;
};

} // namespace Tarvok::Emvironments::Base
