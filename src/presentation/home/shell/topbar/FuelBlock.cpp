/*
 * Extends the counter with timers and an unlimited mode, driven by observers on the fuel state.
 * The count is observed twice: the base class binding writes the label, while countBinding_ here
 * shows or hides the recovery timer. SetUp builds the widgets before it binds, since the handlers
 * use them without a null test. OnRemove releases these bindings first and then lets the base
 * release its own.
 */
#include "presentation/home/shell/topbar/FuelBlock.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/mission/fuel/FuelWindow.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ButtonStyles;
using GUI::Components::HoveringType;
using GUI::Components::SpriteButton;
using GUI::Helpers::ExpireTimer;

namespace {

constexpr float kTimerTextPoints = GUI::UIParams::readableTextPoints;
constexpr float kTimerLineHeight = 1.15f;
constexpr core::Vec4 kRecoveryGrey{0.8f, 0.8f, 0.8f, 1.0f};

// Looked up afresh at each use rather than stored, so callers must be ready for null when there is
// no game state.
Progress::FuerState* Fuel() {
    return Progress::Game::HasState() ? &Progress::Game::State().Consumables().Fuel() : nullptr;
}

template <class T, class F>
void Observe(Nimbra::Common::IObservableValueProvider<T>& source,
             Nimbra::Common::ObservableBinding<T>& binding, FuelBlock* self, F onValue) {
    using Changed = Nimbra::Common::ObservableValueChanged<T>;
    // The binding's address is the observer's key, not the block's: one block observes several
    // values, and the base class already uses the block's address on the same count.
    source.BindObserver({static_cast<const void*>(&binding),
                         [weak = core::Weak<FuelBlock>(self), onValue](Changed& e) {
                             FuelBlock* block = weak.Get();
                             if (block && !block->IsRemoved()) onValue(*block, e.Value());
                         }},
                        binding);
}

} // namespace

FuelBlock::FuelBlock()
    : CounterBlock(-375.0f, 33.0f) {}

FuelBlock::~FuelBlock() = default;

Nimbra::Common::IObservableValueProvider<int>* FuelBlock::Data() const {
    Progress::FuerState* fuel = Fuel();
    return fuel ? &fuel->Count.Get() : nullptr;
}

std::string FuelBlock::FormateValue(int value) const {
    Progress::FuerState* fuel = Fuel();
    // A count of 3 with a maximum of 5 reads "3/5"; without a fuel state the maximum falls back to
    // 0. This can run from the base SetUp, before the icon and the timers exist, so it must not
    // use them.
    return std::to_string(value) + "/" + std::to_string(fuel ? fuel->Max.Value() : 0);
}

core::Ref<ExpireTimer> FuelBlock::MakeTimer(const char* name) {
    auto timer = UI::New<ExpireTimer>(false, std::nullopt, GUI::Helpers::TimerStringType::lettersAndNumbers,
                                      1.0f, 4.0f, 0.0f);
    timer->Style("center:32;top:24;width:100%;height:30;z-index:2;").SetName(name).AppendTo(*this);
    timer->TextSetting(UI::Unit(kTimerTextPoints, UI::UnitType::points), UI::TextAlign::center,
                       UI::TextVAlign::middle);
    // The count-down's box is lower than a line of its text: a taller line, centred in
    // it, lifts the figures, which have no descenders, so that their ink sits inside.
    timer->visualTimer().SetLineHeight(kTimerLineHeight);
    // Timers start hidden; the handlers bound in BindFuel decide when they show.
    timer->Hide();
    timer->Appear();
    return timer;
}

void FuelBlock::SetUp() {
    CounterBlock::SetUp();
    SetName("FuelBlock");
    CreateAddButton(ButtonStyles::AddFuelButton, "middle:22;left:2;z-index:5;",
                    "width:210;height:210;top:60;center:-490;z-index:80;", [] {
                        // Keeps a second tap from opening another window over the first.
                        if (!GUI::Components::FuelWindow::opened()) UI::New<GUI::Components::FuelWindow>();
                    });
    _unlimitedIcon = UI::New<UI::TexturedRect>()
                         ->SetSprite(UI::Atlas::Sprite("home", "fuel.icon.unlimited.topbar"))
                         .Style("top:67;center:30;")
                         .SetName("_unlimitedIcon")
                         .IgnoreEvents(true)
                         .AppendTo(*this)
                         .Ref();
    _unlimitedIcon->Hide();
    _unlimitedTimer = MakeTimer("_unlimitedTimer");
    _fuelRecoveryTimer = MakeTimer("_fuelRecoveryTimer");
    _fuelRecoveryTimer->visualTimer().SetColor(kRecoveryGrey);
    BindFuel();
}

void FuelBlock::BindFuel() {
    Progress::FuerState* fuel = Fuel();
    if (!fuel) return;
    Observe<int>(fuel->Count.Get(), countBinding_, this, [](FuelBlock& b, int v) { b.ChangeFuelCount(v); });
    Observe<int>(fuel->RestoreTime.Get(), restoreBinding_, this,
                 [](FuelBlock& b, int v) { b.ChangeRestoreTimer(v); });
    Observe<bool>(fuel->IsUnlimited.Get(), unlimitedBinding_, this,
                  [](FuelBlock& b, bool v) { b.ChangeUnlimitedStatus(v); });
}

void FuelBlock::UnbindFuel() {
    countBinding_.Release();
    restoreBinding_.Release();
    unlimitedBinding_.Release();
}

void FuelBlock::ChangeFuelCount(int count) {
    Progress::FuerState* fuel = Fuel();
    // Strictly below the maximum: 4 of 5 shows the timer, 5 of 5 hides it, and so does a count
    // above the maximum or a missing state.
    if (fuel && count < fuel->Max.Value())
        _fuelRecoveryTimer->Show();
    else
        _fuelRecoveryTimer->Hide();
}

// Restarts the timer even while it is hidden, so it has its time when ChangeFuelCount shows it.
void FuelBlock::ChangeRestoreTimer(int restoreTime) { _fuelRecoveryTimer->StartTimer(restoreTime); }

void FuelBlock::ChangeUnlimitedStatus(bool unlimited) {
    if (unlimited) {
        // Hidden, not unbound: the label keeps following the count and is up to date when it comes
        // back.
        CountLabel().Hide();
        _unlimitedIcon->Show();
        _unlimitedTimer->Show();
        // The end time is read at the moment the mode switches on.
        if (Progress::FuerState* fuel = Fuel()) _unlimitedTimer->StartTimer(fuel->UnlimitedEndTime());
    } else {
        CountLabel().Show();
        _unlimitedIcon->Hide();
        _unlimitedTimer->Hide();
    }
}

void FuelBlock::OnRemove() {
    UnbindFuel();
    CounterBlock::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
