/*
 * Offers fuel in return for watching a rewarded advert. SetUp builds the caption with its icon and
 * ties the button's active state to the advert provider's readiness; a press starts the advert,
 * and its result goes to a free function that touches the progress state and not the button. The
 * caption's icon has an opacity of its own, so each of the four appearance methods treats label
 * and icon separately.
 */
#include "presentation/windows/mission/fuel/FreeFuelButton.h"

#include "core/Deferred.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/FApplication.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Advertisement::AdsProvider;
using Nimbra::Advertisement::VideoViewResult;

namespace {
constexpr float kLabelSizePoints = 52.0f;
constexpr float kPressedOpacity = 0.5f;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// Captures no button, so it can run after the button is gone. For the same reason it asks again
// whether a game state exists before touching it; any result but Complited adds nothing.
void Granted(VideoViewResult result) {
    if (result != VideoViewResult::Complited || !Progress::Game::HasState()) return;
    Progress::GameProgress& state = Progress::Game::State();
    state.Consumables().Fuel().AddFuel(FreeFuelButton::kFuelReward, Progress::RefuelType::AdsReward);
    state.Stat().LogRewardSpot(FreeFuelButton::PLACING_NAME);
}
} // namespace

FreeFuelButton::FreeFuelButton()
    : RectedButton(ButtonStyles::GreenButton, HoveringType::SizeAndStyle) {}

void FreeFuelButton::SetUp() {
    RectedButton::SetUp();
    Style("width:600;height:175;").SetName("FreeFuelButton");
    Progress::Game::State().Stat().LogRewardSpot(PLACING_NAME);
    _priceLabel = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(kLabelSizePoints),
                                                UI::TextAlign::center, UI::TextVAlign::top);
    _priceLabel->SetIconedTextByID("fuel.button.free", "<icon>string",
                                   UI::Atlas::Sprite("home", "storage.chests.slot.ads"), Points(2.0f),
                                   Points(7.0f));
    // The label starts transparent and is brought in by Appear; IgnoreEvents leaves the presses to
    // the button beneath it.
    _priceLabel->Style("width:100%;top:55;center:-10;z-index:5;opacity:0;")
        .SetName("_priceLabel")
        .IgnoreEvents(true)
        .AppendTo(*this);
    // The style's zero opacity does not cover the icon, so it is cleared separately, after the
    // update, and only if the icon exists by then.
    if (Nimbra::FApplication::HasEnvironments()) {
        Nimbra::FApplication::AfterUpdate().Add(core::Weakly(this,
                                                             [](FreeFuelButton& self) {
                                                                 if (auto* icon = self._priceLabel->Icon())
                                                                     icon->SetOpacity(0.0f);
                                                             }),
                                                "FreeFuelIcon");
    }
    SetAction(core::Weakly(this, [](FreeFuelButton& self) { self.ShowAds(); }), false);

    if (!AdsProvider::HasActive()) {
        // No advert system in this run: nothing to watch.
        SetActive(false, false);
        return;
    }
    auto& rewarded = AdsProvider::active().Rewarded();
    // An advert is requested only if none is ready yet; the binding below then switches the button
    // as readiness changes.
    if (!rewarded.CheckReady()) rewarded.Prepare();
    BindWhileAlive(*this, rewarded.IsReady(), [this](bool ready) { SetActive(ready, false); });
}

void FreeFuelButton::ShowAds() {
    // The provider is checked again at the press, because active() is used only where HasActive
    // has confirmed one.
    if (!AdsProvider::HasActive()) return;
    AdsProvider::active().Rewarded().Start(Granted, PLACING_NAME);
}

void FreeFuelButton::Hover() {
    RectedButton::Hover();
    FadeTo(*_priceLabel, kPressedOpacity, FadeTime);
    // The icon changes at once while the label takes FadeTime. It may not exist yet, hence the
    // check here and in the methods below.
    if (auto* icon = _priceLabel->Icon()) icon->SetOpacity(kPressedOpacity);
}

void FreeFuelButton::Out() {
    RectedButton::Out();
    FadeTo(*_priceLabel, 1.0f, FadeTime);
    if (auto* icon = _priceLabel->Icon()) icon->SetOpacity(1.0f);
}

void FreeFuelButton::Appear() {
    RectedButton::Appear();
    // Undoes the zero opacity from SetUp; without these fades the button would come in with no
    // visible caption.
    FadeTo(*_priceLabel, 1.0f, UIParams::appearTime);
    if (auto* icon = _priceLabel->Icon()) FadeTo(*icon, 1.0f, UIParams::appearTime);
}

void FreeFuelButton::Desappear() {
    RectedButton::Desappear();
    FadeTo(*_priceLabel, 0.0f, UIParams::appearTime);
    if (auto* icon = _priceLabel->Icon()) FadeTo(*icon, 0.0f, UIParams::appearTime);
}

} // namespace Tarvok::GUI::Components
