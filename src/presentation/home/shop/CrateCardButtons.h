#pragma once
// The controls both crate cards of the shop carry: the info mark, the stack button
// and the single-crate button, each bound to a larger invisible tap zone, and the
// stack question that stands over the buttons while it is open. The card says where
// they sit; every tap reads the slot afresh, so the controls keep no purchase state.
#include "core/Ref.h"

namespace Nimbra::UI {
class Element;
}
namespace Tarvok::Progress {
class BuyableSlot;
}
namespace Tarvok::GUI::Components {
class BuyButtonSmall;
class LabelButton;
class SpriteButton;
} // namespace Tarvok::GUI::Components

namespace Tarvok::Emvironments::Base {

class ShopConfirmPopUp;

class CrateCardButtons : public core::Object {
public:
    // Where each control sits: the info mark in its own parent, the two purchase
    // buttons and the question in another.
    struct Layout {
        Nimbra::UI::Element* infoParent;
        const char* info;
        const char* infoZone;
        Nimbra::UI::Element* buttonsParent;
        const char* stackName;
        const char* stack;
        const char* stackZoneName;
        const char* stackZone;
        const char* buyName;
        const char* buy;
        const char* buyZone;
        const char* question;
    };

    CrateCardButtons(Progress::BuyableSlot& slot, const Layout& layout);
    ~CrateCardButtons() override;

    // The hint the question covers: hidden while it is open, shown again after.
    void SetHint(Nimbra::UI::Element* hint);

    void BuyAction();
    void OpenBuyStackMenu();
    void BuyStackAction();
    void Appear();

    GUI::Components::SpriteButton& infoButton() const { return *_infoButton.Get(); }
    GUI::Components::LabelButton& stackButton() const { return *_stackButton.Get(); }
    GUI::Components::BuyButtonSmall& buyButton() const { return *_buyButton.Get(); }
    // The stack question while it is open.
    ShopConfirmPopUp* confirmPopUp() const;

protected:
    void SetUp() override;

private:
    core::Ref<Progress::BuyableSlot> _slot;
    Layout _layout;
    core::Weak<Nimbra::UI::Element> _buttonsParent;
    core::Weak<Nimbra::UI::Element> _hint;
    core::Ref<GUI::Components::SpriteButton> _infoButton;
    core::Ref<GUI::Components::LabelButton> _stackButton;
    core::Ref<GUI::Components::BuyButtonSmall> _buyButton;
    core::Weak<ShopConfirmPopUp> _confirm;
};

} // namespace Tarvok::Emvironments::Base
