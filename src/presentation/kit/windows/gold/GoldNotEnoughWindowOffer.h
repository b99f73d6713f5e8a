#pragma once
// The not-enough-gold pop-up shown while the "notEnoughGold" sale runs and the player
// can take it, with the sale's count-down and its products to take; it closes by
// itself when the sale ends. Its static CheckAndCreate is the gate every gold spending
// passes first: false lets the caller spend, true means a pop-up is open and the
// caller must spend nothing. One pop-up of the gate is open at a time.
#include "presentation/kit/windows/PopUpWindow.h"

#include <functional>

namespace Tarvok::Progress {
class OneToChooseRewardOffer;
}
namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}

namespace Tarvok::GUI::Components {

class GoldNotEnoughWindowOffer : public PopUpWindow {
public:
    static constexpr int kWidth = 1150;
    static constexpr int kHeight = 1070;
    static constexpr const char* kOfferName = "notEnoughGold";
    static constexpr const char* kShopID = "notEnoughGold-sale";

    // The player's first shortfall fires the sale once in the profile's life.
    static bool CheckAndCreate(int value, std::function<void()> cancelAction = nullptr,
                               std::function<void()> afterBuyAction = nullptr);

    GoldNotEnoughWindowOffer(Progress::OneToChooseRewardOffer& offer, std::function<void()> closeAction,
                             std::function<void()> afterBuyAction);
    ~GoldNotEnoughWindowOffer() override;

    // Fills the pop-up with the sale's products to take. The game windows hand it in
    // with the game's presenter, since the shop's cards are theirs; without it the
    // pop-up shows its texts and count-down alone.
    using SaleCards = void (*)(GoldNotEnoughWindowOffer& popUp, Progress::OneToChooseRewardOffer& sale);
    static void SetSaleCards(SaleCards cards);

    // Kept for the caller that would resume after a purchase; the pop-up never runs it.
    std::function<void()> AfterBuyAction;

    // A product of the sale was taken from the pop-up, which the grant closed: the
    // caller waiting on it hears of its end as of its close button, once.
    void SaleTaken();
    void ButtonCloseAction() override;

    Nimbra::UI::Label& textLabel1() const { return *textLabel1_; }
    Nimbra::UI::Label& textLabel2() const { return *textLabel2_; }
    // None when the sale does not end at a set time.
    Helpers::ExpireTimer* timer() const { return timer_.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::OneToChooseRewardOffer> offer_;
    std::function<void()> closeAction_;
    core::Ref<Nimbra::UI::Label> textLabel1_, textLabel2_;
    core::Ref<Helpers::ExpireTimer> timer_;
    bool closeHeard_ = false;
};

} // namespace Tarvok::GUI::Components
