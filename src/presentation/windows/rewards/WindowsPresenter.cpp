#include "presentation/windows/rewards/WindowsPresenter.h"

#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferProduct.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "presentation/windows/shop/ShopGoldItemOffer.h"
#include "ui/gui/GUI.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr float kSaleCardScale = 0.91f;
constexpr float kSaleCardStep = 335.0f;

// The sale's gold cards in the gate's pop-up, as its own window shows them; each is
// taken where it stands, and the grant closes the pop-up.
void FillSaleCards(GoldNotEnoughWindowOffer& popUp, Progress::OneToChooseRewardOffer& sale) {
    std::vector<core::Ref<Progress::OfferProduct>> cards;
    for (const core::Ref<Progress::OfferProduct>& product : sale.OfferIapProducts()) {
        const auto& rewards = product->Config().Rewards();
        if (!rewards.empty() && dynamic_cast<Progress::Reward_Gold*>(rewards.front().Get()))
            cards.push_back(product);
    }
    if (cards.empty()) return;
    const float first = -0.5f * kSaleCardStep * static_cast<float>(cards.size() - 1);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Taken through the card's own take; the grant closes the pop-up, and its
        // caller hears of that as of a close. The card does not hold the pop-up that
        // holds it: a closed pop-up lives to the frame's end, after the grant.
        auto card = UI::New<ShopGoldItemOffer>(*cards[i], kSaleCardScale,
                                               [weak = core::Weak<GoldNotEnoughWindowOffer>(&popUp)] {
                                                   if (GoldNotEnoughWindowOffer* shown = weak.Get())
                                                       shown->SaleTaken();
                                               });
        // Above the canvas's shading, which would take its taps.
        card->Style("top:322;z-index:10;").SetName("SaleCard").AppendTo(*popUp.canvas());
        card->Center(first + kSaleCardStep * static_cast<float>(i));
        card->Appear();
    }
}

} // namespace

std::shared_ptr<WindowsPresenter> WindowsPresenter::WithGoldGate() {
    GoldNotEnoughWindowOffer::SetSaleCards(&FillSaleCards);
    return std::make_shared<WindowsPresenter>(
        [](int value) { return GoldNotEnoughWindowOffer::CheckAndCreate(value); });
}

bool WindowsPresenter::GoldShortage(int value, int gold) {
    if (goldGate_ && UI::GUI::Active()) return goldGate_(value);
    return IProgressPresenter::GoldShortage(value, gold);
}

void WindowsPresenter::CloseAllPopUps() { PopUpWindow::CloseAll(); }

void WindowsPresenter::ShowRewards(const std::vector<core::Ref<Progress::Reward>>& rewards,
                                   const Progress::IRewardSourceModel& source) {
    if (!UI::GUI::Active() || rewards.empty()) return;
    UI::New<RewardTakedWindow>(rewards, RewardSource::Model(source.ModelPath()))->AppendToRoot();
}

void WindowsPresenter::ShowCrate(const Progress::Reward_Crate& reward, Progress::BuyableSlot* slot) {
    if (!UI::GUI::Active()) return;
    if (slot) {
        UI::New<CrateTakedWindow>(*slot, nullptr);
        return;
    }
    // A crate no bought slot can hold is shown as any other reward.
    core::Ref<Progress::Reward> shown(const_cast<Progress::Reward_Crate*>(&reward));
    UI::New<RewardTakedWindow>(std::vector<core::Ref<Progress::Reward>>{shown}, RewardSource::Hidden())
        ->AppendToRoot();
}

} // namespace Tarvok::GUI::Components
