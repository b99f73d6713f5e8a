#pragma once
// The card of the advert slot: the card picture with the advert mark.
#include "presentation/home/storage/crates/CrateSlotUI.h"

namespace Tarvok::Progress {
class AdsIntervalSlot;
}

namespace Tarvok::Emvironments::Base {

class AdsChestSlot : public Nimbra::UI::Chain<AdsChestSlot, CrateSlotUI> {
public:
    explicit AdsChestSlot(Progress::AdsIntervalSlot& slot);
    ~AdsChestSlot() override;

protected:
    void SetUp() override;
};

} // namespace Tarvok::Emvironments::Base
