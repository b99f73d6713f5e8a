/*
 * Draws the fuel tank as a column of cells driven by three observed values: the count, the maximum
 * and the restore time. A new maximum rebuilds the cells and resizes the border; a new count only
 * repaints. Both end in Fill, which also places the countdown at the first empty cell or hides it
 * when the tank is full. The parts start transparent, and Appear fades them in.
 */
#include "presentation/kit/widgets/FuelBak.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"

#include <string>

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;

namespace {
constexpr float kBorderCapPoints = 39.0f;
constexpr float kBorderExtraPoints = 92.0f;
constexpr float kPartTopPoints = 27.0f;
constexpr float kMarkerTopPoints = 33.0f;
constexpr float kGlowOpacity = 0.17f;
constexpr float kTimerTextPoints = 45.0f;

// Gives a cell's offset from the middle, with the column centred and then shifted by the lead.
// Index 0 has the largest value and each next index is one bar offset less: for max 4 and bar
// offset B the results are 2B, B, 0 and -B, each minus the lead.
float PartMiddle(int max, int index, float lead) {
    return static_cast<float>(max) * FuelBak::FUEL_BAR_OFFSET * 0.5f - lead -
           static_cast<float>(index) * FuelBak::FUEL_BAR_OFFSET;
}
} // namespace

FuelBak::FuelBak()
    : FuelBak(Progress::Game::State().Consumables().Fuel()) {}

// Keeps shared handles to the three values and no reference to the fuel state itself.
FuelBak::FuelBak(Progress::FuerState& fuel)
    : count_(fuel.Count.Shared())
    , max_(fuel.Max.Shared())
    , restoreTime_(fuel.RestoreTime.Shared()) {}

FuelBak::~FuelBak() = default;

void FuelBak::SetUp() {
    Chain::SetUp();
    Style("width:407;height:500;").SetName("FuelBak");
    const UI::Atlas& home = UI::Atlas::Get("home");
    bakBorder_ = UI::New<UI::StretchVertical>(UI::Unit(kBorderCapPoints, UI::UnitType::points))
                     ->SetSprite(home["fuel.bak.border"], UI::Unit(kBorderCapPoints))
                     .Style("height:462;middle:-12;left:70;opacity:0;")
                     .SetName("_bakBorder")
                     .AppendTo(*this)
                     .Ref();
    // The glow, arrow and countdown all hang in this holder, so Fill can move, show or hide them
    // as one. It stays hidden until Fill finds an empty cell.
    timerHolder_ = UI::New<UI::Rect>()
                       ->Style("top:0;left:104;width:400;height:64;z-index:5;")
                       .SetName("_timerHolder")
                       .AppendTo(*this)
                       .Hide()
                       .Ref();
    timerGlow_ = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("main", "slot.back.glow"))
                     .Style("center:-60;middle:0;width:600;height:140;opacity:0;")
                     .SetName("_timerGlow")
                     .AppendTo(*timerHolder_)
                     .Ref();
    timerGlow_->SetOuter(*this);
    arrow_ = UI::New<UI::TexturedRect>()
                 ->SetSprite(home["fuel.bak.arrow"])
                 .Style("left:0;top:0;z-index:2;opacity:0;")
                 .SetName("_arrow")
                 .AppendTo(*timerHolder_)
                 .Ref();
    // The first argument turns the icon off, so the icon size and offsets that follow have no
    // effect here.
    timerLabel_ = UI::New<Helpers::ExpireTimer>(
        false, std::nullopt, Helpers::TimerStringType::lettersAndNumbers, 1.0f, 4.0f, 0.0f);
    timerLabel_->Style("left:64;top:-5;width:100%;height:100%;z-index:2;").SetName("_timerLabel");
    timerLabel_->AppendTo(*timerHolder_);
    timerLabel_->TextSetting(UI::Unit(kTimerTextPoints, UI::UnitType::points), UI::TextAlign::left,
                             UI::TextVAlign::middle);
    // The handlers capture a bare this, so the bindings must not outlive the element; that is why
    // they are tied to it.
    BindWhileAlive(*this, *max_, [this](int max) { OnMax(max); });
    BindWhileAlive(*this, *count_, [this](int count) { OnCount(count); });
    BindWhileAlive(*this, *restoreTime_, [this](int time) { timerLabel_->StartTimer(time); });
}

void FuelBak::OnMax(int max) {
    // Cells are taken out of the tree before the list is cleared, since clearing alone would only
    // drop this class's references to them.
    for (auto& part : _parts)
        if (!part->IsRemoved()) part->Remove();
    _parts.clear();
    for (int i = 0; i < max; ++i) {
        _parts.push_back(UI::New<UI::TexturedRect>()
                             ->SetSprite(UI::Atlas::Sprite("home", "fuel.bak.part.empty"))
                             .Left(12.0f)
                             .Middle(PartMiddle(max, i, kPartTopPoints))
                             .SetOpacity(0.0f)
                             .SetName("part_" + std::to_string(i + 1))
                             .AppendTo(*this)
                             .Ref());
    }
    // The new cells all carry the empty sprite, so the current count has to be painted on again.
    Fill();
    bakBorder_->Height(static_cast<float>(max) * FUEL_BAR_OFFSET + kBorderExtraPoints);
}

void FuelBak::OnCount(int) { Fill(); }

// The limit is the number of cells built, not the observed maximum, so the loop stays inside the
// list when count and maximum change at different moments. With 3 of 5, cells 0 to 2 are filled
// and the countdown sits at index 3. A count above the limit fills every cell and hides the
// countdown.
void FuelBak::Fill() {
    const int count = count_->Value(), max = static_cast<int>(_parts.size());
    const UI::Atlas& home = UI::Atlas::Get("home");
    for (int i = 0; i < max; ++i)
        _parts[static_cast<size_t>(i)]->SetSprite(
            home[i < count ? "fuel.bak.part.fill" : "fuel.bak.part.empty"]);
    if (count < max) {
        timerHolder_->Middle(PartMiddle(max, count, kMarkerTopPoints));
        timerHolder_->Show();
    } else {
        timerHolder_->Hide();
    }
}

// The countdown parts are faded even while their holder is hidden, so they are already visible
// when Fill shows it later. The glow stops at a faint 0.17, and the timer uses its own Appear
// because its inner label holds the opacity.
void FuelBak::Appear() {
    FadeTo(*bakBorder_, 1.0f, UIParams::appearTime);
    for (auto& part : _parts)
        FadeTo(*part, 1.0f, UIParams::appearTime);
    FadeTo(*timerGlow_, kGlowOpacity, UIParams::appearTime);
    FadeTo(*arrow_, 1.0f, UIParams::appearTime);
    timerLabel_->Appear();
}

} // namespace Tarvok::GUI
