#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "domain/progress/store/StoreState.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr float kGoldTitleSizePoints = 50.0f;
constexpr float kTitleTopPoints = 65.0f;
constexpr float kPanelMiddlePoints = -90.0f;
constexpr float kTimerSizePoints = 38.0f;
constexpr float kTimerCentrePoints = -6.0f;

GoldNotEnoughWindowOffer::SaleCards& Cards() {
    static GoldNotEnoughWindowOffer::SaleCards cards = nullptr;
    return cards;
}

} // namespace

void GoldNotEnoughWindowOffer::SetSaleCards(SaleCards cards) { Cards() = cards; }

void GoldNotEnoughWindowOffer::SaleTaken() {
    if (closeHeard_) return;
    closeHeard_ = true;
    try {
        CustomCloseAction.Raise();
    } catch (const std::exception& failure) {
        core::Log::Error("{}: {}", kCloseErrorHeader, failure.what());
    }
    if (!IsRemoved()) Close();
}

void GoldNotEnoughWindowOffer::ButtonCloseAction() {
    if (IsRemoved() || closeHeard_) return;
    closeHeard_ = true;
    PopUpWindow::ButtonCloseAction();
}

bool GoldNotEnoughWindowOffer::CheckAndCreate(int value, std::function<void()> cancelAction,
                                              std::function<void()> afterBuyAction) {
    Progress::GameProgress& state = Progress::Game::State();
    if (state.Consumables().Gold().Value() >= value) return false;

    Progress::OffersSection& offers = state.Store().OffersSection();
    if (!state.Metadata().IsFirstGoldOfferShowed()) {
        // A build without the sale still marks the player, so the lookup is not retried.
        if (Progress::OfferPrefab* prefab = offers.GetPrefabByName(kOfferName)) offers.Fire(*prefab);
        state.Metadata().FirstGoldOfferShowed();
    }
    // One shortfall pop-up at a time: a second refusal while one is open (a tap that
    // reached two controls) opens nothing more, and its caller hears of the close too.
    if (PopUpWindow* open = PopUpWindow::Current();
        open && !open->IsRemoved() &&
        (dynamic_cast<GoldNotEnoughWindow*>(open) || dynamic_cast<GoldNotEnoughWindowOffer*>(open))) {
        if (cancelAction) open->CustomCloseAction.Connect(std::move(cancelAction));
        return true;
    }
    // The sale's pop-up only for a live offer of the kind it presents, while it runs and
    // while the player can take it; a sale sold only for money waits in the shop, and
    // the plain pop-up stops the spending.
    auto* sale = dynamic_cast<Progress::OneToChooseRewardOffer*>(offers.GetByName(kOfferName));
    if (sale && !sale->Removed() && !sale->IsExpired() && sale->CanBeTaken()) {
        UI::New<GoldNotEnoughWindowOffer>(*sale, std::move(cancelAction), std::move(afterBuyAction));
    } else {
        UI::New<GoldNotEnoughWindow>(std::move(cancelAction), std::move(afterBuyAction));
    }
    return true;
}

GoldNotEnoughWindowOffer::GoldNotEnoughWindowOffer(Progress::OneToChooseRewardOffer& offer,
                                                   std::function<void()> closeAction,
                                                   std::function<void()> afterBuyAction)
    : PopUpWindow(kWidth, kHeight, true)
    , AfterBuyAction(std::move(afterBuyAction))
    , offer_(&offer)
    , closeAction_(std::move(closeAction)) {}

GoldNotEnoughWindowOffer::~GoldNotEnoughWindowOffer() = default;

void GoldNotEnoughWindowOffer::SetUp() {
    PopUpWindow::SetUp();
    if (closeAction_) CustomCloseAction.Connect(closeAction_);
    SetName("CratesNotEnoughWindow");
    SetTitle("window.gold.notenough.offer.title");
    window()->Middle(kPanelMiddlePoints);
    SetTitleSize(kGoldTitleSizePoints);
    title()->Top(kTitleTopPoints);

    auto text = [&](const std::string& value, const char* style, const char* name) {
        return GoldWindowText(*canvas(), value, style, name);
    };
    using Nimbra::Common::Localization;
    textLabel1_ = text(Localization::GetString("window.gold.notenough.text"), "top:82;center:0;width:95%;",
                       "_textLabel1");
    textLabel2_ = text(Localization::GetFormatetString("window.gold.notenough.offer.text", {}),
                       "top:180;center:0;width:95%;", "_textLabel2");
    textLabel2_->SetColorFilling();

    if (const auto* expiry = offer_->ExpireMethod().As<Progress::TimerExpired>()) {
        timer_ = UI::New<Helpers::ExpireTimer>(true, std::nullopt, Helpers::TimerStringType::numbersOnly,
                                               1.0f, 4.0f, 0.0f);
        timer_->Style("width:100%;height:50;top:15;").SetName("ExpireTimer").AppendTo(*canvas());
        timer_->visualTimer().Center(kTimerCentrePoints);
        timer_->visualTimer().SetFontSize(UI::Unit(kTimerSizePoints, UI::UnitType::points));
        timer_->StartTimer(expiry->ExpireTime());
        // The sale is over: the pop-up goes as its close button would take it, so a
        // caller waiting on it (the second chance's count-down) goes on.
        timer_->onTimerStopping.Connect(core::Weakly(this, [](GoldNotEnoughWindowOffer& self) {
            if (!self.IsRemoved()) self.ButtonCloseAction();
        }));
        timer_->Appear();
    }

    if (SaleCards cards = Cards()) cards(*this, *offer_);

    if (Progress::Game::HasState()) {
        Progress::ShopOpened opened(kShopID);
        Progress::Game::State().EventBus().RaiseImmediately(opened);
    }
}

} // namespace Tarvok::GUI::Components
