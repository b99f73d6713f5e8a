#pragma once
// A shop card that answers a tap anywhere on it with its own TapAction.
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/windows/shop/ShopItem.h"

namespace Tarvok::GUI::Components {

class TapController;

class FullInterractableShopItem : public ShopItem, public IInteractable {
public:
    using ShopItem::ShopItem;
    ~FullInterractableShopItem() override;

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }
    virtual void TapAction() = 0;

    TapController& tapController() const { return *_tapController; }

protected:
    void SetUp() override;

private:
    TapController* _tapController = nullptr;
};

} // namespace Tarvok::GUI::Components
