/*
 * Mirrors one booster slot of the player's fitting and opens the item selector when tapped. The
 * display is driven by the slot's observable booster: a change goes through ProcessItem, which
 * shows either the item or the empty-slot picture. A tap changes nothing here directly; a newly
 * fitted booster comes back through the same binding.
 */
#include "presentation/windows/mission/select/SelectBoosterSlot.h"

#include "core/Deferred.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/ItemSources.h"
#include "ui/drawables/Atlas.h"

#include <memory>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

SelectBoosterSlot::SelectBoosterSlot(int boosterSlot, int anotherSlot)
    : _boosterSlot(boosterSlot)
    , _anotherSlot(anotherSlot) {}

SelectBoosterSlot::~SelectBoosterSlot() = default;

void SelectBoosterSlot::SetUp() {
    Chain::SetUp();
    Style("width:321;height:386;").SetName("SelectBoosterSlot");
    _tapController = &AddComponent<TapController>();
    _tapController->Active = true;
    // The weak hold keeps the tap action from prolonging the slot's life.
    _tapController->SetAction(core::Weakly(this, [](SelectBoosterSlot& self) { self.TapAction(); }), false);
    _tapController->SetClickSound(Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(kClickSound));
    // Starts hidden and ignores events; SetItem and RemoveItem decide when it shows, and taps are
    // left to the slot itself.
    _slotEmpty = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("main", "booster.slot"))
                     .Style("top:20;left:15;")
                     .SetName("_slotEmpty")
                     .IgnoreEvents(true)
                     .AppendTo(*this)
                     .Hide()
                     .Ref();
    // Bound last because the handler uses the empty-slot picture, which must exist by then.
    BindWhileAlive(*this,
                   Progress::Game::State().Inventory().Fitting().GetBoosterSlot(_boosterSlot).Booster(),
                   [this](const core::Ref<Progress::ItemBooster>& booster) { ProcessItem(booster.Get()); });
}

void SelectBoosterSlot::ProcessItem(Progress::ItemBooster* item) {
    if (item) {
        SetItem(*item);
    } else {
        RemoveItem();
    }
}

void SelectBoosterSlot::SetItem(Progress::ItemBooster& item) {
    _selectedItem = &item;
    _slotEmpty->Hide();
    // The old item view is taken out before its successor is made, or two would lie on top of each
    // other. It may have been removed by other means, hence the second test.
    if (_itemUI && !_itemUI->IsRemoved()) _itemUI->Remove();
    _itemUI = UI::New<SelectedBoosterItem>(item, 1.0f);
    // Placed exactly where the empty-slot picture sits, and deaf to events so that a tap on the
    // item still opens the selector.
    _itemUI->Style("top:20;left:15;").IgnoreEvents(true).AppendTo(*this);
}

// Also valid when no item was shown, since the view is tested before it is removed.
void SelectBoosterSlot::RemoveItem() {
    _selectedItem.Reset();
    if (_itemUI && !_itemUI->IsRemoved()) _itemUI->Remove();
    _itemUI.Reset();
    _slotEmpty->Show();
}

void SelectBoosterSlot::TapAction() {
    // The filter is given the other slot's index, while the item source is given this slot's;
    // swapping them would make the selector work on the wrong slot.
    ItemSelector::Processors processors{std::make_shared<BoosterFilter>(_anotherSlot)};
    auto selector =
        UI::New<ItemSelector>("hangar.equipment.boosters", std::make_shared<BoosterItemSource>(_boosterSlot),
                              std::move(processors));
    selector->Appear();
}

} // namespace Tarvok::GUI::Components
