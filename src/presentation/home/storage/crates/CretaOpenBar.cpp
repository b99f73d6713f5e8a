/*
 * Picks the open bar that fits a slot's kind and gives the bars their common frame and name.
 */
#include "presentation/home/storage/crates/CretaOpenBar.h"

#include "domain/progress/economy/ChestSlot.h"
#include "presentation/home/storage/crates/AdsCretaOpenBar.h"
#include "presentation/home/storage/crates/BuyableOpenBar.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

// The slot's runtime type decides the bar, so a new kind of slot needs its own branch here before
// it can be selected in the crates tab.
core::Ref<CretaOpenBar> CretaOpenBar::Create(Progress::ChestSlot& slot) {
    if (auto* ads = dynamic_cast<Progress::AdsIntervalSlot*>(&slot)) return UI::New<AdsCretaOpenBar>(*ads);
    if (auto* buyable = dynamic_cast<Progress::BuyableSlot*>(&slot)) return UI::New<BuyableOpenBar>(*buyable);
    throw std::logic_error("No open bar for crate slot " + std::to_string(slot.Uid()));
}

// The bar keeps a strong reference, so its slot lives at least as long as the bar.
CretaOpenBar::CretaOpenBar(Progress::ChestSlot& slot)
    : _slot(&slot) {}

CretaOpenBar::~CretaOpenBar() = default;

void CretaOpenBar::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:300;z-index:30;").SetName("OpenCrateBar");
}

} // namespace Tarvok::Emvironments::Base
