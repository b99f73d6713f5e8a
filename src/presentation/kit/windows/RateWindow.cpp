/*
 * Asks the player to rate the game, in a frameless pop-up that draws its own panel, nurse picture
 * and buttons. SetUp creates the pieces, the visible artwork and texts at zero opacity, and
 * StartShowAnimation then brings them in with timers. The player leaves through Rate or Skip; both
 * report the choice and end in Close, which runs the owner's callback and then the base's removal.
 * The closed_ flag is shared by all three, so only the first way out counts. RateButton is the
 * green button with a row of five stars that fade along with it.
 */
#include "presentation/kit/windows/RateWindow.h"

#include "core/Deferred.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/common/Timer.h"
#include "framework/localization/Localization.h"
#include "framework/statistic/MetricsController.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/services/KitServices.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Timer;

namespace {
// The alpha is zero, so the tinted glows start unseen and the show animation fades them in.
constexpr core::Vec4 kWarm{1.0f, 0.9f, 0.5f, 0.0f};
constexpr float kStarStepPoints = 46.0f;
} // namespace

RateButton::RateButton()
    : Chain(ButtonStyles::GreenButton, 46.0f, "button.rate", true) {}

RateButton::~RateButton() = default;

void RateButton::SetUp() {
    Chain::SetUp();
    Style("width:445;height:160;").SetName("RateButton");
    // Moves the caption down to leave room for the stars, which sit at 25 from the top.
    label().Top(100.0f);
    const UI::AtlasSprite star = UI::Atlas::Sprite("home", "rate.star.one");
    // Subtracting 2 centres the row on the button: the five offsets are -92, -46, 0, 46 and 92.
    // The stars ignore events so that a tap on one still reaches the button.
    for (int i = 0; i < 5; ++i) {
        stars_[static_cast<size_t>(i)] = UI::New<UI::TexturedRect>()
                                             ->SetSprite(star)
                                             .Style("top:25;opacity:0;z-index:10;")
                                             .Center(static_cast<float>(i - 2) * kStarStepPoints)
                                             .SetName("star " + std::to_string(i + 1))
                                             .IgnoreEvents(true)
                                             .AppendTo(*this)
                                             .Ref();
    }
}

// The stars are separate elements, so they are faded here over the same appearTime rather than
// left to the base button.
void RateButton::Appear() {
    LabelButton::Appear();
    for (auto& s : stars_)
        FadeTo(*s, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

// The stars are only faded out, not removed, so a later Appear can show them again.
void RateButton::Desappear() {
    LabelButton::Desappear();
    for (auto& s : stars_)
        FadeTo(*s, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

// Built without the base's frame, so the size is unused and the base makes no close button and no
// back-key entry. The panel and close button made in SetUp belong to this class.
RateWindow::RateWindow(std::function<void()> onClose)
    : PopUpWindow(0, 0, false)
    , _onClose(std::move(onClose)) {}

// Rate opens this address without testing it again, so ask here before making the window.
bool RateWindow::CanAsk() { return !KitServices::Get().storeAddress.empty(); }

RateWindow::~RateWindow() = default;

void RateWindow::SetUp() {
    PopUpWindow::SetUp();
    const UI::Atlas& home = UI::Atlas::Get("home");
    nurseGlowBack_ = UI::New<UI::TexturedRect>()
                         ->SetSprite(home["circle.glow"])
                         .SetColor(kWarm)
                         .Style("middle:0;center:0;width:1400;height:2500;z-index:2;opacity:0;")
                         .AppendTo(*this)
                         .Ref();
    nurseImage_ = UI::New<UI::TexturedRect>()
                      ->SetSprite(home["rate.girl"])
                      .Style("bottom:940;center:0;z-index:3;opacity:0;")
                      .AppendTo(*this)
                      .Ref();
    canvasGlowBack_ = UI::New<UI::TexturedRect>()
                          ->SetSprite(home["event.reward.backglow"])
                          .SetColor(kWarm)
                          .Style("width:880;height:1500;middle:500;center:0;opacity:0;")
                          .AppendTo(*this)
                          .Ref();
    // Starts 300 high and is stretched to 578 by the show animation. The rate button, at 345 and
    // 160 high, ends at 505, so it fits only once the panel has grown.
    canvas_ = UI::New<UI::StretchVertical>(UI::Unit(100.0f, UI::UnitType::points))
                  ->SetSprite(home["event.reward.canvas"], UI::Unit(50.0f))
                  .Style("middle:405;center:0;width:851;height:300;z-index:7;opacity:0;")
                  .SetName("_canvas")
                  .AppendTo(*this)
                  .Ref();
    stars_ = UI::New<UI::TexturedRect>()
                 ->SetSprite(home["rate.stars"])
                 .Style("top:-90;center:0;opacity:0;")
                 .SetName("_stars")
                 .AppendTo(*canvas_)
                 .Ref();
    stars_->SetOuter(*this);
    // The texts are looked up once, when the window is built, and start at zero opacity until the
    // last step of the animation.
    auto text = [&](const char* key, const char* style, const char* name) {
        auto label = UI::New<UI::Label>(UIParams::mainFont(),
                                        UI::Unit(UIParams::readableTextPoints, UI::UnitType::points),
                                        UI::TextAlign::center, UI::TextVAlign::top)
                         ->Style(style)
                         .SetName(name)
                         .AppendTo(*canvas_)
                         .Ref();
        label->SetText(Nimbra::Common::Localization::GetString(key));
        return label;
    };
    textLabel1_ = text("window.rate.text.1", "top:140;center:0;width:100%;opacity:0;", "_textLabel1");
    textLabel2_ = text("window.rate.text.2", "top:228;center:0;width:100%;opacity:0;", "_textLabel2");
    textLabel2_->SetLineHeight(1.2f);
    rateButton_ = UI::New<RateButton>();
    rateButton_->Style("center:0;top:345;").AppendTo(*canvas_);
    rateButton_->SetAction(core::Keep(this, [](RateWindow& self) { self.Rate(); }), false);

    // Made before the close button because the button is bound to it below. It is 240 square and
    // reaches above and to the right of the panel.
    closeButtonAdapter_ = UI::New<UI::Rect>()
                              ->Style("top:-123;right:-60;width:240;height:240;")
                              .SetName("_closeButtonAdapter")
                              .AppendTo(*canvas_)
                              .Ref();
    closeButtonAdapter_->SetOuter(*this);
    closeButton_ = UI::New<SpriteButton>(ButtonStyles::CloseButton, HoveringType::SizeAndStyle, 1.0f);
    closeButton_->Style("top:-53;right:10;").SetName("_closeButton").AppendTo(*canvas_);
    closeButton_->SetOuter(*this);
    closeButton_->BindEventAdapter(*closeButtonAdapter_);
    closeButton_->SetAction(core::Keep(this, [](RateWindow& self) { self.Skip(); }), true);
    // Comes after every piece exists, since the animation steps dereference them.
    StartShowAnimation();
    Report("showWindow");
}

// The delays all count from this call, not from one another. The glow starts at once; stars, nurse
// and panel follow at 0.1 seconds. The panel takes 0.3 seconds to open, so it is full size at
// about 0.4, just when the texts and buttons are due.
void RateWindow::StartShowAnimation() {
    FadeTo(*canvasGlowBack_, 0.3f, 0.2f);
    Timer::Create(0.1f, core::Weakly(this, [](RateWindow& self) { FadeTo(*self.stars_, 1.0f, 0.2f); }),
                  "show stars");
    Timer::Create(0.1f,
                  core::Weakly(this,
                               [](RateWindow& self) {
                                   // The nurse rises while fading in, from 940 above the bottom
                                   // edge to 1100.
                                   self.nurseImage_->Animate(0.3f,
                                                             {core::Make<UI::Animations::Bottom>(1100.0f),
                                                              core::Make<UI::Animations::Opacity>(1.0f)});
                               }),
                  "show nurse");
    Timer::Create(0.1f,
                  core::Weakly(this,
                               [](RateWindow& self) {
                                   self.canvas_->Animate(0.3f, {core::Make<UI::Animations::Height>(578.0f),
                                                                core::Make<UI::Animations::Opacity>(1.0f)});
                               }),
                  "show canvas");
    Timer::Create(0.4f,
                  core::Weakly(this,
                               [](RateWindow& self) {
                                   FadeTo(*self.nurseGlowBack_, 0.55f, 0.5f);
                                   FadeTo(*self.textLabel1_, 1.0f, 0.2f);
                                   FadeTo(*self.textLabel2_, 1.0f, 0.2f);
                                   self.rateButton_->Appear();
                                   self.closeButton_->Appear();
                               }),
                  "show content");
}

// Adds the action to the game's common event parameters. Without a game state the event is still
// logged, with the action alone.
void RateWindow::Report(const char* action) {
    std::vector<Nimbra::Statistic::CustomEventParam> params;
    if (Progress::Game::HasState()) params = Progress::Game::State().CommonEventParams();
    params.emplace_back("action", action);
    Nimbra::Statistic::MetricsController::LogCustomEvent(kEventName, std::move(params));
}

void RateWindow::Rate() {
    if (closed_) return;
    // The rating is recorded on the tap, before the store opens, whatever the player then does
    // there. Without a game state the store still opens but nothing is recorded.
    if (Progress::Game::HasState()) Progress::Game::State().Metadata().Rate().SetRated();
    KitServices::OpenAddress(KitServices::Get().storeAddress);
    Report("goToStore");
    Close();
}

// Leaves the progress unmarked, unlike Rate. The guard keeps a second tap from reporting the skip
// again.
void RateWindow::Skip() {
    if (closed_) return;
    Report("skip");
    Close();
}

// CloseAll also arrives here through the virtual call, so the callback runs then too, but with
// neither choice reported.
void RateWindow::Close() {
    if (closed_) return;
    // Set before the callback, so that a callback which closes the window again returns at once
    // instead of running twice.
    closed_ = true;
    // Runs before the base removes the window, so the window is still up during the callback; an
    // empty callback is allowed.
    if (_onClose) _onClose();
    PopUpWindow::Close();
}

} // namespace Tarvok::GUI::Components
