#pragma once
// A pack card of the shop's catalogue, drawn at a scale so that windows can show
// it smaller: the card's canvas, the amount as its title, the pack's picture, a
// green buy button, and optionally a sale mark and a flag mark ("popular"). Marks
// fit their backs to their text, also after a change of language.
#include "presentation/kit/buttons/BuyButton.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Components {

class ShopItem : public Nimbra::UI::QuadApi<ShopItem> {
public:
    explicit ShopItem(float scaleFactor);
    ~ShopItem() override;

    virtual void Appear();
    ShopItem& SetSaleMark(float salePercent);
    ShopItem& SetMark(const std::string& markTextID);
    ShopItem& SetMarkLabel();
    ShopItem& SetIconMiddle(int middle);

    float scaleFactor() const { return _scaleFactor; }
    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }
    Nimbra::UI::TexturedRect& itemIcon() const { return *_itemIcon; }
    BuyButton& buyButton() const { return *_buyButton; }
    bool mark() const { return _mark; }
    bool saleMark() const { return _saleMark; }
    Nimbra::UI::Label* markLabel() const { return _markLabel.Get(); }
    Nimbra::UI::Label* saleMarkLabel() const { return _saleMarkLabel.Get(); }
    Nimbra::UI::TexturedRect* markBack() const { return _markBack.Get(); }
    Nimbra::UI::TexturedRect* saleMarkBack() const { return _saleMarkBack.Get(); }

protected:
    void SetUp() override;
    // Points scaled by the card's factor.
    float S(float points) const { return points * _scaleFactor; }

private:
    void FitSaleMark();
    void FitMark(float textWidthPoints);

    float _scaleFactor;
    core::Ref<Nimbra::UI::Rect> _iconHold;
    core::Ref<Nimbra::UI::TexturedRect> _itemIcon;
    core::Ref<Nimbra::UI::Label> _titleLabel;
    core::Ref<BuyButton> _buyButton;
    bool _mark = false;
    std::string _markTextID;
    core::Ref<Nimbra::UI::Label> _markLabel;
    core::Ref<Nimbra::UI::TexturedRect> _markBack;
    bool _saleMark = false;
    float _salePercent = 0.0f;
    core::Ref<Nimbra::UI::Label> _saleMarkLabel;
    core::Ref<Nimbra::UI::TexturedRect> _saleMarkBack;
};

} // namespace Tarvok::GUI::Components
