#pragma once
// The selector row of a booster for one booster slot: its description with how long
// it lasts, a green mark while it is in a slot and, for a timed booster in a slot, a
// count-down to its end. A timed booster that runs out or leaves its slot is gone
// from the storage, so the row asks its selector to rebuild the list.
#include "domain/progress/items/BoosterItems.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/selector/SelectorItem.h"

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

    int Slot() const { return _slot; }
    Progress::ItemBooster& Booster() const { return *_booster; }
    Nimbra::UI::Label& description() const { return *_description; }
    Nimbra::UI::Label& armedLabel() const { return *_armedLabel; }
    Helpers::ExpireTimer* boosterTimer() const { return boosterTimer_.Get(); }

protected:
    void SetUp() override;
    std::string ClickSoundName() const override { return "booster_selector"; }
    void UpdateCustomData() override {}

private:
    void ProcessSlot(int slot);
    void TimerEnded();
    void Announce(const std::function<void()>& action);

    int _slot;
    core::Ref<Progress::ItemBooster> _booster;
    core::Ref<Nimbra::UI::Label> _description, _armedLabel;
    core::Ref<Nimbra::UI::Panel> _armedBorder;
    core::Ref<Helpers::ExpireTimer> boosterTimer_;
};

} // namespace Tarvok::GUI::Components
