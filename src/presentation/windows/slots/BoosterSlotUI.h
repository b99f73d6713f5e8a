#pragma once
// A hangar slot of one of the jet's two boosters: narrow, titled while filled, with
// a count-down on a plate while a timed booster runs. A tap opens the booster
// selector, which hides the kind already fitted in the other booster slot.
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/slots/ItemSlotUI.h"

namespace Tarvok::GUI::Components {

class BoosterSlotUI : public ItemSlotUI {
public:
    // Booster slots 1 and 2: its own and the other.
    BoosterSlotUI(int boosterSlot, int anotherSlot)
        : ItemSlotUI(false)
        , _boosterSlot(boosterSlot)
        , _anotherSlot(anotherSlot) {}

    int BoosterSlot() const { return _boosterSlot; }
    Nimbra::UI::TexturedRect& timerBack() const { return *timerBack_; }
    Helpers::ExpireTimer* boosterTimer() const { return boosterTimer_.Get(); }

protected:
    void SetUp() override;
    std::string ClickSoundName() const override { return "slot_click1"; }
    void TapAction() override;
    void ProcessItem(Progress::InventoryItem* item) override;
    void SetItem(Progress::InventoryItem& item) override;
    void RemoveItem() override;

private:
    int _boosterSlot, _anotherSlot;
    core::Ref<Nimbra::UI::TexturedRect> timerBack_;
    core::Ref<Helpers::ExpireTimer> boosterTimer_;
};

} // namespace Tarvok::GUI::Components
