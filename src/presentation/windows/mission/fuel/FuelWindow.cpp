/*
 * Shows the fuel window and switches it between two faces: three ways to get fuel, or a countdown
 * while fuel is unlimited. SetUp creates all parts up front, most of them hidden or transparent,
 * then starts a timed opening and binds UnlimitedChanged to the fuel state. From then on that
 * handler swaps the faces, also when a purchase or an expiry happens with the window open. A
 * file-wide flag records whether the window is up.
 */
#include "presentation/windows/mission/fuel/FuelWindow.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/common/Timer.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/widgets/FuelBak.h"
#include "presentation/windows/mission/fuel/FreeFuelButton.h"
#include "presentation/windows/mission/fuel/FuelTankButton.h"
#include "presentation/windows/mission/fuel/UnlimitButton.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Helpers::ExpireTimer;
using Helpers::IconedLabel;
using Nimbra::Common::Timer;

namespace {

constexpr core::Vec4 kTitleColor{0.9255f, 0.8902f, 0.4039f, 1.0f};
constexpr float kFuelTitleSizePoints = 54.0f;
constexpr float kTitleTopPoints = 565.0f;
constexpr float kCanvasCapPoints = 100.0f;
constexpr float kCanvasOpenHeightPoints = 1337.0f;
constexpr float kGlowOpacity = 0.21f;
constexpr float kFadeSeconds = 0.2f;
constexpr const char* kShowTimerName = "show _messageText";
// The block is coloured white by its own tag, while the title text after it keeps kTitleColor.
constexpr const char* kBlockPrefix = "<* c:fff;>\u2588</> ";

// Shared by the whole process and not held by a window: SetUp raises it, OnRemove lowers it, and
// the reset hook below returns it to false.
bool s_opened = false;
const core::ResetHook kReset([] { s_opened = false; });

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

} // namespace

FuelWindow::FuelWindow()
    : SceneOverridedWindow(true) {}

FuelWindow::~FuelWindow() = default;

bool FuelWindow::opened() { return s_opened; }

void FuelWindow::SetUp() {
    SceneOverridedWindow::SetUp();
    // Must be set before CreateParts, which dereferences it for the tank widget, and before the
    // binding at the end of SetUp.
    _fuel = &Progress::Game::State().Consumables().Fuel();
    s_opened = true;
    SetName("FuelWindow");
    SetNewStyle();
    ZIndex(kDepth);
    titleLabel_->SetFontSize(Points(kFuelTitleSizePoints));
    titleLabel_->SetTextByID("fuel.title",
                             [](const std::string& text) { return std::string(kBlockPrefix) + text; });
    titleLabel_->SetColorFilling();
    titleLabel_->Top(kTitleTopPoints);
    titleLabel_->SetColor(kTitleColor);
    // The base window may have no bottom line, hence the check.
    if (bottomLine_) bottomLine_->Hide();

    // The parts have to exist first: both the opening animation and the unlimited handler
    // dereference them without a check.
    CreateParts();
    ShowAnimation();
    BindWhileAlive(*this, _fuel->IsUnlimited.Get(), [this](bool unlimited) { UnlimitedChanged(unlimited); });
}

void FuelWindow::CreateParts() {
    const UI::Atlas& home = UI::Atlas::Get("home");
    _rewardBackGlow = UI::New<UI::TexturedRect>()
                          ->SetSprite(home["event.reward.backglow"])
                          .Style("width:880;height:2200;middle:62;center:0;")
                          .SetColor(core::Vec4(1.0f, 0.97f, 0.6f, 0.0f))
                          .SetName("_rewardBackGlow")
                          .AppendTo(*this)
                          .Ref();
    // Starts 400 high and transparent; ShowAnimation stretches it to kCanvasOpenHeightPoints while
    // fading it in. The content below is appended to this canvas and not to the window.
    _canvas = UI::New<UI::StretchVertical>(Points(kCanvasCapPoints))
                  ->SetSprite(home["event.reward.canvas.new"], UI::Unit(40.0f))
                  .Style("middle:62;center:0;width:851;height:400;z-index:5;opacity:0;")
                  .SetName("_canvas")
                  .AppendTo(*this)
                  .Ref();
    _fuelBak = UI::New<FuelBak>(*_fuel);
    _fuelBak->Style("top:102;right:0;").AppendTo(*_canvas);
    _fuelImage = UI::New<UI::TexturedRect>()
                     ->SetSprite(home["fuel.image"])
                     .Style("center:-190;top:110;opacity:0;")
                     .SetName("_fuelImage")
                     .AppendTo(*_canvas)
                     .Ref();
    _descLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Points(38.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("bottom:40;center:0;width:70%;height:140;opacity:0;")
            .SetName("_descLabel")
            .AppendTo(*_canvas)
            .Ref();
    _descLabel->SetLineHeight(1.25f).SetMultyline(true);
    _descLabel->SetTextByID("fuel.description");

    _fuelTankButton = UI::New<FuelTankButton>(kTankPrice);
    _fuelTankButton->Style("top:630;center:0;").AppendTo(*_canvas);
    // Like the two buttons after it, this one is hidden at creation so that it does not show on
    // the half-open canvas; ButtonsAppear brings them in.
    _fuelTankButton->Hide();
    _unlimitButton = UI::New<UnlimitButton>(kUnlimitPrice);
    _unlimitButton->Style("top:800;center:0;").AppendTo(*_canvas);
    _unlimitButton->Hide();
    _freeFuelButton = UI::New<FreeFuelButton>();
    _freeFuelButton->Style("top:970;center:0;").AppendTo(*_canvas);
    _freeFuelButton->Hide();

    // Sits at the height of the middle button, which works because UnlimitedChanged hides the
    // buttons whenever it shows this label.
    _unlimitedLabel = UI::New<IconedLabel>(UIParams::titleFont(), Points(57.0f), UI::TextAlign::center,
                                           UI::TextVAlign::top);
    _unlimitedLabel->SetIconedTextByID("fuel.unlimited", "<icon>string", home["fuel.icon.unlimited"],
                                       Points(0.0f), Points(0.0f));
    _unlimitedLabel->SetColor(kTitleColor);
    _unlimitedLabel->Style("top:800;center:-5;width:100%;").SetName("_unlimitedLabel").AppendTo(*_canvas);
    _unlimitedLabel->Hide();

    _unlimitedTimer = UI::New<ExpireTimer>(false, std::nullopt, Helpers::TimerStringType::lettersAndNumbers,
                                           1.0f, 4.0f, 0.0f);
    _unlimitedTimer->Style("center:0;top:885;width:100%;height:100%;z-index:2;")
        .SetName("_unlimitedTimer")
        .AppendTo(*_canvas);
    _unlimitedTimer->TextSetting(Points(57.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    _unlimitedTimer->Hide();
}

// The steps overlap: the glow fades from 0 to 0.2 s, the canvas opens from 0.1 to 0.3 s, and the
// content follows at 0.3 s, just as the canvas reaches its full height.
void FuelWindow::ShowAnimation() {
    FadeTo(*_rewardBackGlow, kGlowOpacity, kFadeSeconds);
    Timer::Create(0.1f,
                  core::Weakly(this,
                               [](FuelWindow& self) {
                                   self._canvas->Animate(
                                       kFadeSeconds,
                                       {core::Make<UI::Animations::Height>(kCanvasOpenHeightPoints),
                                        core::Make<UI::Animations::Opacity>(1.0f)});
                               }),
                  kShowTimerName);
    Timer::Create(0.3f,
                  core::Weakly(this,
                               [](FuelWindow& self) {
                                   FadeTo(*self._fuelImage, 1.0f, kFadeSeconds);
                                   self._fuelBak->Appear();
                                   // The state is read when the timer fires and not when the
                                   // window opens, so buttons and description stay away if fuel
                                   // has become unlimited in between.
                                   if (!self._fuel->IsUnlimited.Value()) {
                                       self.ButtonsAppear();
                                       FadeTo(*self._descLabel, 1.0f, kFadeSeconds);
                                   }
                                   self._unlimitedTimer->Appear();
                               }),
                  kShowTimerName);
}

// Counterpart of the three Hide calls, used by the opening animation and again when unlimited fuel
// ends. A button added to the window belongs here, in CreateParts and in UnlimitedChanged.
void FuelWindow::ButtonsAppear() {
    _fuelTankButton->Appear();
    _unlimitButton->Appear();
    _freeFuelButton->Appear();
}

// Sets every part that differs between the two faces in both branches, so the result does not
// depend on which face was showing before.
void FuelWindow::UnlimitedChanged(bool unlimited) {
    if (unlimited) {
        _fuelTankButton->Hide();
        _unlimitButton->Hide();
        _freeFuelButton->Hide();
        // The description fades out while the buttons vanish at once; its place on the canvas is
        // not reused by the label or the timer's caption.
        FadeTo(*_descLabel, 0.0f, kFadeSeconds);
        _unlimitedLabel->Show();
        _unlimitedTimer->Show();
        // The end time is read at this moment, so it has to be up to date in the fuel state when
        // the unlimited flag turns true.
        _unlimitedTimer->StartTimer(_fuel->UnlimitedEndTime());
        return;
    }
    ButtonsAppear();
    FadeTo(*_descLabel, 1.0f, kFadeSeconds);
    _unlimitedLabel->Hide();
    _unlimitedTimer->Hide();
}

void FuelWindow::OnRemove() {
    SceneOverridedWindow::OnRemove();
    // Lowered on removal and not in the destructor, so opened() turns false even if something
    // still holds a reference to the window.
    s_opened = false;
}

} // namespace Tarvok::GUI::Components
