/*
 * Builds a track with a dot on it and keeps a two-value state that decides which end the dot rests
 * at. A tap on the toggle and a tap on a bound side label both end in Switch(newState), which
 * writes the state first and then slides the dot to the place that state gives. SetUp creates the
 * state, its setter, the tap controller and both pictures, so it has to run before the other
 * methods are used.
 */
#include "presentation/kit/widgets/selection/Switcher.h"

#include "core/Deferred.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundManager.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
// Offset from the middle of the track: Right gives 56 and Left gives -56, so the dot travels 112
// points.
float DotCentre(SwitcherState s) {
    return s == SwitcherState::Right ? Switcher::kDotOffsetPoints : -Switcher::kDotOffsetPoints;
}
} // namespace

Switcher::~Switcher() = default;

void Switcher::SetUp() {
    Chain::SetUp();
    Style("width:350;height:250;").SetName("Switcher");
    SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.2f));
    tapController_ = &AddComponent<Components::TapController>();
    tapController_->Active = true;
    tapController_->AddAction(core::Weakly(this, [](Switcher& self) { self.Switch(); }));
    // setState_ is passed in to be filled here; Switch writes the state through it, so it cannot
    // be called before this point.
    state_ = core::Make<Nimbra::Common::ObservableValuePrivate<SwitcherState>>("switcherState", initial_,
                                                                               setState_);
    const UI::Atlas& main = UI::Atlas::Get("main");
    back_ = UI::New<UI::TexturedRect>()
                ->SetSprite(main["switcher.back2"])
                .Style("middle:0;center:0;")
                .SetName("_back")
                .AppendTo(*this)
                .Ref();
    dot_ = UI::New<UI::TexturedRect>()
               ->SetSprite(main["switcher.dot2"])
               .Style("middle:0;")
               .Center(DotCentre(initial_))
               .SetName("_dot")
               .AppendTo(*back_)
               .Ref();
}

void Switcher::Switch() {
    Switch(state() == SwitcherState::Left ? SwitcherState::Right : SwitcherState::Left);
}

void Switcher::Switch(SwitcherState newState) {
    // A tap on the label of the side already chosen stops here, with no write, no slide and no
    // sound.
    if (newState == state()) return;
    setState_(newState);
    Animate();
}

void Switcher::Animate() {
    // The target is read from state(), so the setter must have run first. A slide still under way
    // is stopped so that two quick taps do not leave two slides moving the dot.
    dot_->StopAnimation(false);
    dot_->Animate(kSlideSeconds, {core::Make<UI::Animations::Center>(DotCentre(state()))});
    if (_switchSound) Nimbra::Common::SoundManager::PlayIntarface(_switchSound);
}

void Switcher::BindLeftAdapter(UI::Element& element) {
    _leftAdapter = &element;
    element.OnTap(
        std::function<void()>(core::Weakly(this, [](Switcher& self) { self.Switch(SwitcherState::Left); })));
}

void Switcher::BindRightAdapter(UI::Element& element) {
    _rightAdapter = &element;
    element.OnTap(
        std::function<void()>(core::Weakly(this, [](Switcher& self) { self.Switch(SwitcherState::Right); })));
}

void Switcher::SetSounds(core::Ref<engine::AudioClip> clickSound, core::Ref<engine::AudioClip> switchSound) {
    // The click sound lives in the tap controller, which exists only after SetUp; the switch sound
    // is kept here and may be null, in which case Animate stays silent.
    tapController_->SetClickSound(std::move(clickSound));
    _switchSound = std::move(switchSound);
}

void Switcher::Hover() {
    dot_->SetColor(kPressedTint);
    back_->SetColor(kPressedTint);
}

void Switcher::Out() {
    dot_->SetColor(core::Vec4(1.0f));
    back_->SetColor(core::Vec4(1.0f));
}

} // namespace Tarvok::GUI::Helpers
