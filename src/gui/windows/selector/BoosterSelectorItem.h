#pragma once
// The selector row of a booster for one booster slot: its description with how long
// it lasts, a green mark while it is in a slot and, for a timed booster in a slot, a
// count-down to its end. A timed booster that runs out or leaves its slot is gone
// from the storage, so the row asks its selector to rebuild the list.
#include "gui/kit/timer/ExpireTimer.h"
#include "gui/windows/selector/SelectorItem.h"
#include "progress/items/BoosterItems.h"

#include <functional>

namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}

namespace Tarvok::GUI::Components {

class BoosterSelectorItem : public SelectorItem {
public:
    // Booster slot 1 or 2.
    BoosterSelectorItem(int slot, core::Ref<Progress::ItemBooster> item);
    ~BoosterSelectorItem() override;

    // The description and, under it, how long the booster lasts.
    static std::string DescriptionText(const Progress::ItemBooster& booster, const std::string& description);

    std::function<void()> OnBoosterTimerEndAction;
    std::function<void()> OnItemRemove;

    int Slot() const { return slot_; }
    Progress::ItemBooster& Booster() const { return *booster_; }
    Nimbra::UI::Label& description() const { return *description_; }
    Nimbra::UI::Label& armedLabel() const { return *armedLabel_; }
    Helpers::ExpireTimer* boosterTimer() const { return boosterTimer_.Get(); }

protected:
    void SetUp() override;
    std::string ClickSoundName() const override { return "booster_selector"; }
    void UpdateCustomData() override {}

private:
    void ProcessSlot(int slot);
    void TimerEnded();
    void Announce(const std::function<void()>& action);

    int slot_;
    core::Ref<Progress::ItemBooster> booster_;
    core::Ref<Nimbra::UI::Label> description_, armedLabel_;
    core::Ref<Nimbra::UI::Panel> armedBorder_;
    core::Ref<Helpers::ExpireTimer> boosterTimer_;
};

} // namespace Tarvok::GUI::Components
