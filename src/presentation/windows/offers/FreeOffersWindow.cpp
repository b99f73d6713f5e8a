/*
 * Shows a list of offers that are paid for by watching adverts, and a button that refreshes the
 * list in the same way. Each FreeOfferLot follows its offer's state: the advert button counts
 * views on the offer, and the state that results swaps it for a take button and later for a
 * greyed-out entry. The window follows the collection, rebuilding the entries when the list
 * changes and showing either the refresh button or a countdown. Advert results go to the offer or
 * the collection rather than to the interface, which changes only through its bindings.
 */
#include "presentation/windows/offers/FreeOffersWindow.h"

#include "core/Deferred.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/AdsGreenButton.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Advertisement::VideoViewResult;
using Progress::AdsOfferLotState;

namespace {

// Entries are 210 high, so a step of 235 leaves a gap of 25 between them.
constexpr float kLotStep = 235.0f;

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

// Logs nothing when there is no game state, so callers, among them an advert callback that runs
// later, need no check of their own.
void LogSpot(const char* spot) {
    if (Progress::Game::HasState()) Progress::Game::State().Stat().LogRewardSpot(spot);
}

// Starts a rewarded advert when a system is there; the callback comes later, once.
bool StartAdvert(std::function<void(VideoViewResult)> done, const char* placement) {
    // Without an active provider the callback is dropped uncalled and the result is false.
    if (!Nimbra::Advertisement::AdsProvider::HasActive()) return false;
    return Nimbra::Advertisement::AdsProvider::active().Rewarded().Start(std::move(done), placement);
}

} // namespace

FreeOfferLot::FreeOfferLot(Progress::AdsOffer& offer, FreeOffersWindow&)
    : Panel(Pt(20.0f))
    , _offer(&offer) {}

FreeOfferLot::~FreeOfferLot() = default;

void FreeOfferLot::SetUp() {
    Panel::SetUp();
    const UI::Atlas& main = UI::Atlas::Get("main");
    SetSprite(main["shop.offers.free.lot.back"], UI::Unit(10.0f));
    Style("width:1180;height:210;").SetName("FreeOfferLot");
    _bottomGlow = UI::New<UI::TexturedRect>()
                      ->SetSprite(main["shop.offers.free.lot.b_glow"], UI::SpriteSetMode::textureAndSize)
                      .Style("width:100%;height:100;bottom:8;center:0;")
                      .SetName("_bottomGlow")
                      .AppendTo(*this)
                      .Ref();
    _topGlow = UI::New<UI::TexturedRect>()
                   ->SetSprite(main["shop.offers.free.lot.b_glow"] * -1.0f, UI::SpriteSetMode::textureAndSize)
                   .Style("width:95%;height:-190;top:200;center:0;")
                   .SetName("_topGlow")
                   .AppendTo(*this)
                   .Ref();
    _slot = Common::RewardIconCompact::Create(_offer->Reward(), 0.61f);
    _slot->Left(25.0f).Middle(0.0f).AppendTo(*this);
    _viewsLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Pt(35.0f), UI::TextAlign::center, UI::TextVAlign::middle)
            ->Padding(UI::StyleRect(280.0f, 0.0f, 280.0f, 0.0f))
            .Style("center:-60;middle:-5;size:100%;")
            .SetName("_viewsLabel")
            .AppendTo(*this)
            .Ref();
    // Fills the label directly, because the ViewsLeft binding below writes only while the state is
    // Adsing.
    ShowViews();
    _adsButton = UI::New<AdsGreenButton>("shop.offers.free.lot.button", "<icon>\nstring", "Roboto", 40.0f,
                                         UI::TextAlign::center, UI::TextVAlign::middle, 0.7f);
    _adsButton->Style("width:350;height:150;middle:0;right:10;z-index:5;").AppendTo(*this);
    _adsButton->SetLineHeight(1.1f);
    // The button is part of this entry, so its action refers back weakly and does nothing once the
    // entry has gone.
    _adsButton->SetAction(core::Weakly(this, [](FreeOfferLot& self) { self.View(); }), false);
    _adsButton->Appear();
    // Bound after the label and the advert button exist, since OnState hides both without a check.
    BindWhileAlive(*this, _offer->State(), [this](AdsOfferLotState state) { OnState(state); });
    BindWhileAlive(*this, _offer->ViewsLeft(), [this](int) {
        // In the other two states OnState has hidden the label, so its text no longer matters.
        if (_offer->State().Value() == AdsOfferLotState::Adsing) ShowViews();
    });
}

// The arguments are the total and the views already made: with 3 needed and 2 left they are 3 and
// 1.
void FreeOfferLot::ShowViews() {
    const int all = _offer->Prefab().AdsCount();
    _viewsLabel->SetFormatedTextByID("shop.offers.free.views", nullptr,
                                     {UI::LabelArg(all), UI::LabelArg(all - _offer->ViewsLeft().Value())});
}

// Moves the entry forward only: nothing here shows the views label or the advert button again, so
// a renewed offer needs a new entry, as RebuildLots makes.
void FreeOfferLot::OnState(AdsOfferLotState state) {
    switch (state) {
    case AdsOfferLotState::Adsing:
        break;
    case AdsOfferLotState::RewardReady:
        _viewsLabel->Hide();
        _adsButton->Hide();
        // A repeated RewardReady keeps the first button instead of laying a second one over it.
        if (_rewardButton) break;
        _rewardButton = UI::New<LabelButton>(ButtonStyles::GreenButton, 45.0f, "shop.offers.free.take", true);
        _rewardButton->Style("width:450;height:150;middle:0;center:80;z-index:5;")
            .SetName("_rewardButton")
            .AppendTo(*this);
        _rewardButton->SetAction(core::Keep(this, [](FreeOfferLot& self) { self.Take(); }), true);
        _rewardButton->Appear();
        break;
    case AdsOfferLotState::Taked:
        _viewsLabel->Hide();
        _adsButton->Hide();
        // An offer that was already taken when the window opened never had a take button, hence
        // the check.
        if (_rewardButton) _rewardButton->Hide();
        if (!_takedLabel) {
            _takedLabel = UI::New<UI::Label>(UIParams::mainFont(), Pt(75.0f), UI::TextAlign::center,
                                             UI::TextVAlign::middle)
                              ->Style("center:80;middle:-10;size:100%;")
                              .SetName("_takedLabel")
                              .AppendTo(*this)
                              .Ref();
            _takedLabel->SetTextByID("window.crate.taked.title");
        }
        // Comes after the label is made, so that the label loses its colour along with the rest of
        // the entry.
        SelfAndEachChildren(
            [](UI::Element& e) {
                e.Render_Correction(UI::RMode_Correction::saturation);
                e.saturation(0.0f);
            },
            true);
        break;
    }
}

// Starts the advert and leaves the rest to its result; the label and the buttons change later,
// through the bindings on the offer.
void FreeOfferLot::View() {
    // The offer, not the entry, hears the result: a view counts though the window closed.
    core::Ref<Progress::AdsOffer> offer = _offer;
    StartAdvert(
        [offer](VideoViewResult result) {
            // Only a view watched to the end counts, while the spot is logged for each result.
            if (result == VideoViewResult::Complited) offer->CountViews();
            LogSpot(VIEW_PLACEMENT);
        },
        VIEW_PLACEMENT);
}

// Chooses the window that presents the reward: a crate found in a buyable slot gets the crate
// window, everything else the general one.
void FreeOfferLot::Take() {
    core::Ref<Progress::Reward> reward = _offer->GetReward();
    // No reward to hand over means that no window opens.
    if (!reward) return;
    if (auto* crate = dynamic_cast<Progress::Reward_Crate*>(reward.Get())) {
        // The cast gives null both for a crate uid with no slot and for a slot of another kind;
        // either way the crate is shown in the general window below.
        auto* slot = dynamic_cast<Progress::BuyableSlot*>(
            Progress::Game::State().Crates().GetSlotByCrateUid(crate->CrateUid()));
        if (slot) {
            UI::New<CrateTakedWindow>(*slot, nullptr);
            return;
        }
    }
    UI::New<RewardTakedWindow>(std::vector<core::Ref<Progress::Reward>>{reward}, RewardSource::Hidden())
        ->AppendToRoot();
}

FreeOffersWindow::FreeOffersWindow(Progress::AdsOffersCollection& adsOffers)
    : FullScreenWindow(true)
    , _adsOffers(&adsOffers) {}

FreeOffersWindow::~FreeOffersWindow() = default;

// Builds the fixed parts first and binds to the collection at the end, because the handlers use
// the container, both buttons and the timer without checking them.
void FreeOffersWindow::SetUp() {
    FullScreenWindow::SetUp();
    // The parts inherited from the base window may be absent, so each is tested before it is
    // styled.
    if (bottomLine_) bottomLine_->Hide();
    if (bottomGlow_) bottomGlow_->Style("height:100%;color:#fffde2;opacity:0.21;");
    if (topGlow_) topGlow_->Style("color:#fffde2;opacity:0.2;");
    LogSpot(FreeOfferLot::VIEW_PLACEMENT);

    _title = UI::New<Helpers::TitleLine>(Helpers::TitleLineStyle::LargeGradient, "shop.offers.free", true);
    _title->Top(300.0f).AppendTo(*this);
    _lotsContainer = UI::New<UI::Rect>()
                         ->Style("width:100%;height:1320;top:460;")
                         .SetName("_lotsContainer")
                         .AppendTo(*this)
                         .Ref();

    // Shared by both buttons so that they occupy the same place; OnAbleRefresh shows one and hides
    // the other.
    const char* buttonStyle = "width:600;height:180;bottom:350;center:0;z-index:5;";
    _blockedButton = UI::New<RectedButton>(ButtonStyles::GreenButton, HoveringType::SizeAndStyle);
    _blockedButton->Style(buttonStyle).SetName("_blockedButton").AppendTo(*this);
    // Serves only as a frame for the countdown and is never made active here.
    _blockedButton->SetActive(false, false);
    _refreshTimer = UI::New<Helpers::ExpireTimer>(true, std::nullopt, Helpers::TimerStringType::numbersOnly,
                                                  1.45f, 4.0f, 0.0f);
    _refreshTimer->Style("width:100%;height:80;middle:-5;center:-5;z-index:5;").AppendTo(*_blockedButton);
    _refreshTimer->TextSetting(Pt(55.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    _refreshButton = UI::New<AdsGreenButton>("shop.offers.free.refresh", "<icon>\nstring", "Roboto", 42.5f,
                                             UI::TextAlign::center, UI::TextVAlign::middle, 0.8f);
    _refreshButton->Style(buttonStyle).AppendTo(*this);
    _refreshButton->SetLineHeight(1.3f);
    _refreshButton->SetAction(core::Weakly(this, [](FreeOffersWindow& self) { self.Refresh(); }), false);

    // Each new list replaces all the entries, so an entry keeps the same offer for its whole life.
    BindWhileAlive(*this, _adsOffers->Offers(),
                   [this](const std::shared_ptr<const Progress::AdsOfferList>&) { RebuildLots(); });
    BindWhileAlive(*this, _adsOffers->AbleRefresh(), [this](bool able) { OnAbleRefresh(able); });
    _title->ShowAnimation();
}

void FreeOffersWindow::RebuildLots() {
    // Takes the old entries off the screen before the list is cleared; dropping the references
    // alone would leave their removal to the container.
    for (auto& lot : _lots)
        lot->Remove();
    _lots.clear();
    const auto list = _adsOffers->Offers().Value();
    // Checked after the clearing, so a missing list leaves the container empty rather than showing
    // old offers.
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        auto lot = UI::New<FreeOfferLot>(*(*list)[i], *this);
        // The first three entries sit at 0, 235 and 470. Five end at 4 * 235 + 210 = 1150, within
        // the container's height of 1320.
        lot->Center(0.0f).Top(kLotStep * static_cast<float>(i));
        lot->AppendTo(*_lotsContainer);
        _lots.push_back(lot);
    }
}

// Swaps the two buttons. The refresh spot is logged when the offer to refresh appears, not when it
// is tapped.
void FreeOffersWindow::OnAbleRefresh(bool able) {
    if (able) {
        _blockedButton->Hide();
        _refreshButton->Show();
        _refreshButton->Appear();
        LogSpot(REFRESH_PLACEMENT);
    } else {
        _blockedButton->Show();
        _blockedButton->Appear();
        _refreshButton->Hide();
        // Started again on each change to the blocked state, so the countdown runs to the
        // collection's current refresh time.
        _refreshTimer->StartTimer(_adsOffers->ForcedRefreshTime());
        _refreshTimer->Appear();
    }
}

void FreeOffersWindow::Refresh() {
    _refreshButton->SetActive(false, true);
    // The collection lives with its profile, which the result keeps until it has run.
    core::Ref<Progress::GameProgress> profile(&_adsOffers->Progress());
    // A plain pointer is enough here, because the profile captured beside it keeps the collection
    // alive. The window is not captured, so a result that arrives after it has closed still
    // refreshes the offers.
    Progress::AdsOffersCollection* offers = _adsOffers;
    StartAdvert(
        [profile, offers](VideoViewResult result) {
            // An advert that was not watched to the end leaves the offers as they are.
            if (result == VideoViewResult::Complited) offers->RefreshByAds();
        },
        REFRESH_PLACEMENT);
}

} // namespace Tarvok::GUI::Components
