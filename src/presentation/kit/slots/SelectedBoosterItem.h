#pragma once
// The card of a booster fitted in a booster slot: its rarity square with the icon,
// its name on a header strip, and, while a timed booster sits in a slot, the
// count-down to its end. It follows the booster's slot until removed.
#include "presentation/kit/slots/ItemSlot.h"
#include "presentation/kit/timer/ExpireTimer.h"

namespace Tarvok::Progress {
class ItemBooster;
}

namespace Tarvok::GUI {

class SelectedBoosterItem : public Common::ItemSlot {
public:
    static constexpr float kWidthPoints = 275.0f;
    static constexpr float kHeightPoints = 332.0f;

    SelectedBoosterItem(Progress::ItemBooster& item, float scale);
    ~SelectedBoosterItem() override;

    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }
    // None until a timed booster shows in a slot.
    Helpers::ExpireTimer* boosterTimer() const { return _boosterTimer.Get(); }

protected:
    void SetUp() override;

private:
    void SlotChanged(int slot);

    core::Ref<Progress::ItemBooster> _item;
    core::Ref<Nimbra::UI::Label> _titleLabel;
    core::Ref<Helpers::ExpireTimer> _boosterTimer;
};

} // namespace Tarvok::GUI
