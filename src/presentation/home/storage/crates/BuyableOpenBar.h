#pragma once
// The open bar of a bought-crates slot: "open one" and "open a stack". With too few
// crates either button offers the missing ones for sale instead; a stack whose
// loot guarantees a rarity says so over its button.
#include "presentation/home/storage/crates/CretaOpenBar.h"

namespace Nimbra::UI {
class Label;
class StretchHorizontal;
} // namespace Nimbra::UI
namespace Tarvok::Progress {
class BuyableSlot;
}
namespace Tarvok::GUI::Components {
class LabelButton;
}

namespace Tarvok::Emvironments::Base {

class BuyableOpenBar : public Nimbra::UI::Chain<BuyableOpenBar, CretaOpenBar> {
public:
    static constexpr const char* kOpenSource = "crate.storage";

    explicit BuyableOpenBar(Progress::BuyableSlot& slot);
    ~BuyableOpenBar() override;

    void OpenCratesStack(int count);
    void OpenSingle();
    void OpenStack();

    Progress::BuyableSlot& BuyableSlot() const { return *_buyableSlot.Get(); }
    GUI::Components::LabelButton& ButtonOpenSingle() const { return *_buttonOpenSingle.Get(); }
    GUI::Components::LabelButton& ButtonOopenStack() const { return *_buttonOpenStack.Get(); }
    // Only when the stack guarantees Rare or Elite loot.
    Nimbra::UI::Label* garantLabel() const { return _garantLabel.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::BuyableSlot> _buyableSlot;
    core::Ref<GUI::Components::LabelButton> _buttonOpenSingle, _buttonOpenStack;
    core::Ref<Nimbra::UI::StretchHorizontal> _rareLootMarkBack;
    core::Ref<Nimbra::UI::Label> _garantLabel;
};

} // namespace Tarvok::Emvironments::Base
