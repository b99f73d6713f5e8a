/*
 * Both classes keep the price label in a reference filled by SetUp, so priceLabel() and the price
 * and style setters are valid only after it.
 */
#pragma once
// Green price buttons: a price with a coin or star icon. The large one shows
// faintly from the start; the small one fades its price in with Appear.
#include "presentation/kit/buttons/RectedButton.h"
#include "presentation/kit/labels/IconedLabel.h"

#include <string>

namespace Tarvok::GUI::Components {

// With none the price is shown as plain text and an existing icon is hidden.
enum class BuyButtonIconType : int { none = 0, coin = 1, star = 2 };

class BuyButton : public Nimbra::UI::Chain<BuyButton, RectedButton> {
public:
    static constexpr float kFaintOpacity = 0.2f;
    static constexpr float kPriceSizePoints = 48.0f;

    BuyButton(BuyButtonIconType iconType, std::string price, float scaleFactor);
    // Starts with no icon and a blank price, for creators that call SetPrice later.
    explicit BuyButton(float scaleFactor)
        : BuyButton(BuyButtonIconType::none, "", scaleFactor) {}
    ~BuyButton() override;

    // Keeps the icon type last set: after SetPrice(coin, "50"), SetPrice("70") shows 70 with the
    // coin.
    void SetPrice(const std::string& price) { SetPrice(_iconType, price); }
    void SetPrice(BuyButtonIconType iconType, const std::string& price);
    // Replaces the size and offset derived from the scale factor; a later SetPrice does not
    // restore them.
    BuyButton& SetLabelStyle(Nimbra::UI::Unit fontSize, Nimbra::UI::Unit top);
    BuyButton& SetLabelStyle(float fontSizePoints, float topPoints);

    Helpers::IconedLabel& priceLabel() const { return *priceLabel_; }
    void Appear() override;
    void Desappear() override;

protected:
    void SetUp() override;

private:
    float scaleFactor_;
    std::string _priceString;
    BuyButtonIconType _iconType;
    core::Ref<Helpers::IconedLabel> priceLabel_;
};

class BuyButtonSmall : public Nimbra::UI::Chain<BuyButtonSmall, RectedButton> {
public:
    static constexpr float kIconScale = 0.7f;

    // Takes the price as a number and turns it into text in SetUp; true picks the coin, false the
    // star.
    BuyButtonSmall(bool isGold, int price);
    ~BuyButtonSmall() override;

    void Appear() override;
    Helpers::IconedLabel& priceLabel() const { return *priceLabel_; }

protected:
    void SetUp() override;

private:
    int price_;
    bool isGold_;
    core::Ref<Helpers::IconedLabel> priceLabel_;
};

} // namespace Tarvok::GUI::Components
