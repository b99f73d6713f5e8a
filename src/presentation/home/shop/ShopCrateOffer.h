#pragma once
// The large crate card under the small ones: the crate's picture on the left and,
// on a raised panel to the right, its name, description, stack and single-crate
// buttons. It could carry a count-down strip; the shop shows it without one.
#include "ui/drawables/Panel.h"

namespace Nimbra::UI {
class Label;
class StretchHorizontal;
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
namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}

namespace Tarvok::Emvironments::Base {

class CrateCardButtons;
class ShopConfirmPopUp;

class ShopCrateOffer : public Nimbra::UI::Chain<ShopCrateOffer, Nimbra::UI::Panel> {
public:
    static constexpr int kOfferSeconds = 1220;

    explicit ShopCrateOffer(Progress::BuyableSlot& slot);
    ~ShopCrateOffer() override;

    void Appear();
    void BuyAction();
    void OpenBuyStackMenu();
    void BuyStackAction();
    void CreateTimer();

    Progress::BuyableSlot& slot() const { return *_slot.Get(); }
    GUI::Components::LabelButton& stackButton() const;
    GUI::Components::BuyButtonSmall& buyButton() const;
    GUI::Components::SpriteButton& infoButton() const;
    Nimbra::UI::TexturedRect& epicItemHint() const { return *_epicItemHintBack.Get(); }
    ShopConfirmPopUp* confirmPopUp() const;
    GUI::Helpers::ExpireTimer* timer() const { return _timer.Get(); }

protected:
    void SetUp() override;

private:
    void CreateComponents();
    void CreateRightCanvas();
    void CreateEpicItemHint();
    void CreateRareLootMark();

    core::Ref<Progress::BuyableSlot> _slot;
    int _endTime = 0;
    const bool _rareLoot = false;
    const bool _oneEpicItemInX10 = true;
    core::Ref<Nimbra::UI::TexturedRect> _icon, _rightCanvasGlow, _nameBack, _nameBackShadow,
        _rightCanvasShadow, _epicItemHintBack, _timerBack;
    core::Ref<Nimbra::UI::Panel> _rightCanvas;
    core::Ref<Nimbra::UI::Label> _nameLabel, _descLabel, _epicItemHintLabel, _rareLootLabel;
    core::Ref<CrateCardButtons> _buttons;
    core::Ref<Nimbra::UI::StretchHorizontal> _rareLootMarkBack;
    core::Ref<GUI::Helpers::ExpireTimer> _timer;
};

} // namespace Tarvok::Emvironments::Base
