#pragma once
// The card of a bought-crates slot: the card picture with the number of crates
// waiting, which follows every purchase and opening at once.
#include "presentation/home/storage/crates/CrateSlotUI.h"

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::Progress {
class BuyableSlot;
}

namespace Tarvok::Emvironments::Base {

class BuyableChestSlot : public Nimbra::UI::Chain<BuyableChestSlot, CrateSlotUI> {
public:
    explicit BuyableChestSlot(Progress::BuyableSlot& slot);
    ~BuyableChestSlot() override;

    Nimbra::UI::Label& countLabel() const { return *_countLabel.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::BuyableSlot> _buyableSlot;
    core::Ref<Nimbra::UI::Label> _countLabel;
};

} // namespace Tarvok::Emvironments::Base
