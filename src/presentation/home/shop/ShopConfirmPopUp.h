#pragma once
// The question a shop crate card asks before a stack purchase: the stack's price
// with the coin or star of the slot's currency, over cancel and confirm.
#include "presentation/kit/confirm/BaseConfirmPopUp.h"

namespace Tarvok::GUI::Helpers {
class IconedLabel;
}

namespace Tarvok::Emvironments::Base {

class ShopConfirmPopUp : public BaseConfirmPopUp {
public:
    ShopConfirmPopUp(std::function<void()> confirmAction, bool isGold, int price, int width, int height);
    ~ShopConfirmPopUp() override;

    int price() const { return _price; }
    GUI::Helpers::IconedLabel& priceLabel() const { return *_priceLabel.Get(); }

protected:
    void SetUp() override;
    void AddComponents() override;

private:
    int _price;
    bool _isGold;
    core::Ref<GUI::Helpers::IconedLabel> _priceLabel;
};

} // namespace Tarvok::Emvironments::Base
