/*
 * Shows one booster as a selector row and keeps it in step with the booster's slot. Setup creates
 * the icon, the hidden armed mark and the description, and then binds to the slot value. From then
 * on each slot change fades the mark and, for boosters that are not unmontable, starts or removes
 * a countdown. Removal and timer expiry are passed on through callbacks, which may take the row
 * itself away, so they all go through one guarded call.
 */
#include "presentation/windows/selector/BoosterSelectorItem.h"

#include "core/Deferred.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/items/BoosterItemWindow.h"
#include "presentation/windows/selector/ArmedMark.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;
using Nimbra::Common::Localization;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

// The base is initialised first and receives the reference while it is still set; only afterwards
// is the parameter moved into _booster. Using the moved parameter for the base would be wrong in
// any other order.
BoosterSelectorItem::BoosterSelectorItem(int slot, core::Ref<ItemBooster> item)
    : SelectorItem(item)
    , _slot(slot)
    , _booster(std::move(item)) {}

BoosterSelectorItem::~BoosterSelectorItem() = default;

// The cast is unchecked and rests on a rule: a booster that is not unmontable must be a
// TemporalBooster, because its duration is read here. Unmontable ones get the fixed one-battle
// text instead.
std::string BoosterSelectorItem::DescriptionText(const ItemBooster& booster, const std::string& description) {
    const std::string validity =
        booster.IsUnmontable()
            ? Localization::GetString("booster.valid.one.battle")
            : Helpers::ExpireTimer::GetOpenTime(static_cast<const TemporalBooster&>(booster).Duration(), true,
                                                Helpers::TimerStringType::lettersAndNumbers);
    return description + "\n<* c:fff798;>" + Localization::GetFormatetString("booster.valid.temp", validity) +
           "</>";
}

void BoosterSelectorItem::SetUp() {
    SelectorItem::SetUp();
    // When no thumb can be shown for the model, the flat wide icon takes its place.
    if (!Common::ItemIcons::ShowThumb(*itemIcon_, _booster->Prefab().ThumbsModel(), 0.9f))
        SetIcon(Common::ItemIcons::WideIcon(_booster->Prefab()), *itemIcon_);
    itemIcon_->Style("left:60;middle:0;");
    const UI::Atlas& main = UI::Atlas::Get("main");
    _armedLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(35), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("left:40;top:8;z-index:10;color:#0f0;")
            .SetName("_armedLabel")
            .AppendTo(*this)
            .Hide()
            .Ref();
    _armedLabel->SetTextByID("booster.active");
    _armedBorder = UI::New<UI::Panel>(Points(13))
                       ->SetSprite(main["item.selected.border"], UI::Unit(13))
                       .Style("top:-8;left:8;width:1034;height:234;z-index:30;")
                       .SetName("_armedBorder")
                       .SetOuter(true, nullptr)
                       .AppendTo(*this)
                       .Hide()
                       .Ref();
    _description =
        UI::New<UI::Label>(UIParams::mainFont(), Points(28), UI::TextAlign::center, UI::TextVAlign::middle)
            ->Style("width:70%;height:100%;center:100;middle:0;z-index:10;")
            .SetName("description Label")
            .AppendTo(*this)
            .Ref();
    _description->SetLineHeight(1.25f);
    _description->SDF_SetThreshold(0.15f, 0.5f);
    // The callback adds the validity line to the localized description. It holds the booster
    // weakly, so the label does not keep it alive; if the booster is gone, the plain description
    // is shown.
    _description->SetTextByID("item.desc." + std::to_string(static_cast<int>(_booster->ItemID())),
                              [weak = core::Weak<ItemBooster>(_booster.Get())](const std::string& text) {
                                  ItemBooster* booster = weak.Get();
                                  return booster ? DescriptionText(*booster, text) : text;
                              });
    // Bound only after the label and border exist, since ProcessSlot dereferences both for any
    // slot value.
    BindWhileAlive(*this, _booster->SlotObservable(), [this](int slot) { ProcessSlot(slot); });
    // The action refers to the row weakly, because the row's own controller stores it and a strong
    // reference would keep the row alive through itself.
    tapController_->SetAction(core::Weakly(this,
                                           [](BoosterSelectorItem& self) {
                                               auto window =
                                                   UI::New<BoosterItemWindow>(self._slot, self._booster);
                                               window->Appear();
                                           }),
                              false);
}

// Slot 0 means the booster is not fitted. For a temporal booster, going to slot 2 fades the mark
// in and starts a countdown; going back to 0 fades it out, removes the countdown and announces the
// removal. An unmontable booster only gets the fade.
void BoosterSelectorItem::ProcessSlot(int slot) {
    FadeArmed(*_armedLabel, *_armedBorder, slot != 0);
    if (slot != 0) {
        if (_booster->IsUnmontable()) return;
        // A move from one slot to another arrives with the old countdown still in place; without
        // this, two would lie on top of each other.
        if (boosterTimer_) boosterTimer_->Remove();
        boosterTimer_ = UI::New<Helpers::ExpireTimer>(
            true, std::nullopt, Helpers::TimerStringType::numbersOnly, 1.0f, 0.0f, 0.0f);
        boosterTimer_->Style("width:300;height:50;top:0;right:0;")
            .SetName("Deactivate Timer")
            .AppendTo(*this);
        boosterTimer_->TextSetting(Points(35), UI::TextAlign::center, UI::TextVAlign::top);
        // Connected before StartTimer, so that a stop raised during the start itself would not be
        // missed.
        boosterTimer_->onTimerStopping.Connect(
            core::Weakly(this, [](BoosterSelectorItem& self) { self.TimerEnded(); }));
        boosterTimer_->StartTimer(_booster->ExpierTime);
        boosterTimer_->Appear();
        return;
    }
    if (boosterTimer_) {
        boosterTimer_->Remove();
        boosterTimer_ = nullptr;
    }
    if (!_booster->IsUnmontable()) Announce(OnItemRemove);
}

// Expiry is announced before removal. If the first action removes the row, the second does not
// run, because Announce checks for removal on each call.
void BoosterSelectorItem::TimerEnded() {
    Announce(OnBoosterTimerEndAction);
    Announce(OnItemRemove);
}

void BoosterSelectorItem::Announce(const std::function<void()>& action) {
    // The action may rebuild the list and remove this row: run a copy.
    if (action && !IsRemoved()) {
        std::function<void()> copy = action;
        copy();
    }
}

} // namespace Tarvok::GUI::Components
