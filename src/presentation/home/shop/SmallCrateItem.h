#pragma once
// A small crate card of the shop: the crate's name, picture and description, an
// info mark, a button for a whole stack and one for a single crate. Every tap reads
// the slot afresh; the card keeps no purchase state.
#include "ui/elements/Rect.h"

namespace Nimbra::UI {
class Label;
class Panel;
class TexturedRect;
} // namespace Nimbra::UI
namespace Tarvok::Progress {
class BuyableSlot;
}
namespace Tarvok::GUI::Components {
class BuyButtonSmall;
class LabelButton;
class SpriteButton;
} // namespace Tarvok::GUI::Components

namespace Tarvok::Emvironments::Base {

class CrateCardButtons;
class ShopConfirmPopUp;

class SmallCrateItem : public Nimbra::UI::Chain<SmallCrateItem, Nimbra::UI::Rect> {
public:
    explicit SmallCrateItem(Progress::BuyableSlot& slot);
    ~SmallCrateItem() override;

    void Appear();
    void BuyAction();
    void OpenBuyStackMenu();
    void BuyStackAction();

    Progress::BuyableSlot& slot() const { return *_slot.Get(); }
    GUI::Components::LabelButton& stackButton() const;
    GUI::Components::BuyButtonSmall& buyOneButton() const;
    GUI::Components::SpriteButton& infoButton() const;
    Nimbra::UI::TexturedRect& epicItemHint() const { return *_epicItemHintBack.Get(); }
    // The stack question while it is open.
    ShopConfirmPopUp* confirmPopUp() const;

protected:
    void SetUp() override;

private:
    void CreateComponents();
    void CreateEpicItemHint();
    void CreateRareLootMark();

    core::Ref<Progress::BuyableSlot> _slot;
    const bool _rareLoot = false;
    const bool _oneEpicItemInX10 = true;
    core::Ref<Nimbra::UI::TexturedRect> _canvas, _icon, _epicItemHintBack;
    core::Ref<Nimbra::UI::Label> _crateName, _crateDesc, _epicItemHintLabel, _rareLootLabel;
    core::Ref<CrateCardButtons> _buttons;
    core::Ref<Nimbra::UI::Panel> _rareLootMarkBack;
};

} // namespace Tarvok::Emvironments::Base
