/*
 * Builds a booster's card on top of the common item slot, with its icon and a squeezed one-line
 * name on a header strip, then subscribes to the booster's slot number. Each change to a usable
 * slot replaces the count-down at the bottom with a new one. The card keeps its own reference to
 * the booster, because that handler reads it long after SetUp.
 */
#include "presentation/kit/slots/SelectedBoosterItem.h"

#include "domain/progress/items/BoosterItems.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "ui/drawables/Atlas.h"

#include <fmt/format.h>
#include <string>

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

SelectedBoosterItem::SelectedBoosterItem(Progress::ItemBooster& item, float scale)
    : ItemSlot(item.Rariry(), scale)
    , _item(&item) {}

SelectedBoosterItem::~SelectedBoosterItem() = default;

void SelectedBoosterItem::SetUp() {
    ItemSlot::SetUp();
    // The 1.0 is multiplied by the slot scale inside SetIcon, so the scale must not be applied
    // here as well.
    SetIcon(Common::ItemIcons::Icon(_item->Prefab()), 1.0f);
    Size(SlotScale() * kWidthPoints, SlotScale() * kHeightPoints);
    auto& header = UI::New<UI::TexturedRect>()
                       ->SetSprite(UI::Atlas::Sprite("items", "slot.header") * SlotScale())
                       .Style("width:100%;top:3;padding:0,3,0,3;z-index:10;")
                       .SetName("title back")
                       .AppendTo(*this);
    // The number is part of the text key: id 12 looks up "item.name.12". Renumbering the ids would
    // therefore break the names.
    const int id = static_cast<int>(_item->ItemID());
    _titleLabel = UI::New<UI::Label>(UIParams::mainFont(), Points(SlotScale() * 40.0f), UI::TextAlign::center,
                                     UI::TextVAlign::middle)
                      ->Style("width:100%;center:0;")
                      .Top(SlotScale() * 23.0f)
                      .SetName(fmt::format("item name: {0}", Progress::ItemName(_item->ItemID())))
                      .AppendTo(header)
                      .Ref();
    _titleLabel->SDF_SetThreshold(0.1f, 0.45f);
    _titleLabel->SetMultyline(false);
    _titleLabel->SetTextByID("item.name." + std::to_string(id));
    _titleLabel->OnTextRebuild([](UI::Element& e, UI::Event&) {
        Helpers::LabelUtility::SqueezeLabelOnRebuild(static_cast<UI::Label&>(e), 10, 0.95f);
    });
    // The subscription is tied to this card, which is what lets the handler capture a bare this.
    // It comes last, when the parts of the card are in place.
    BindWhileAlive(*this, _item->SlotObservable(), [this](int slot) { SlotChanged(slot); });
}

void SelectedBoosterItem::SlotChanged(int slot) {
    // Slot 0 and a booster that reports IsUnmontable start no count-down.
    if (slot == 0 || _item->IsUnmontable()) return;
    // A booster moved between slots keeps one count-down.
    if (_boosterTimer && !_boosterTimer->IsRemoved()) _boosterTimer->Remove();
    _boosterTimer = UI::New<Helpers::ExpireTimer>(true, std::nullopt, Helpers::TimerStringType::numbersOnly,
                                                  1.0f, 0.0f, 0.0f);
    _boosterTimer->Style("width:100%;height:50;bottom:10;center:0;")
        .SetName("Deactivate Timer")
        .AppendTo(*this);
    _boosterTimer->TextSetting(Points(35.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    // The new timer is given the booster's own ExpierTime, so moving the booster to another slot
    // does not lengthen its time.
    _boosterTimer->StartTimer(_item->ExpierTime);
    _boosterTimer->Appear();
}

} // namespace Tarvok::GUI
