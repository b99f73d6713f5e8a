#pragma once
// A green gold-priced button of the fuel window: its caption on the left and the
// price with a coin on the right, both following the press. Derived buttons say what
// the gold buys; the press first passes the not-enough-gold gate.
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"

namespace Tarvok::Progress {
class FuerState;
}

namespace Tarvok::GUI::Components {

class FuelGoldButton : public LabelButton {
public:
    int price() const { return _price; }
    Helpers::IconedLabel& priceLabel() const { return *_priceLabel; }

    void Hover() override;
    void Out() override;
    void Appear() override;
    void Desappear() override;

protected:
    FuelGoldButton(int price, const char* captionKey, float captionPoints, const char* name);
    void SetUp() override;
    // What the price buys, once the gate has let the tap through.
    virtual void Buy() = 0;

    int _price;
    Progress::FuerState* _fuel = nullptr;

private:
    void ButtonActuon();

    const char* name_;
    core::Ref<Helpers::IconedLabel> _priceLabel;
};

} // namespace Tarvok::GUI::Components
