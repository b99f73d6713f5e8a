/*
 * Follows one booster slot of the fitting and redraws when its booster changes. SetUp builds the
 * plate and then binds to the slot; each value goes to ProcessItem, whose base version calls
 * SetItem or RemoveItem here before the count-down is settled. SetItem replaces the base version
 * without calling it, so this kind sets the picture, title and visible parts itself.
 */
#include "presentation/windows/slots/BoosterSlotUI.h"

#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/ItemSources.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

void BoosterSlotUI::SetUp() {
    ItemSlotUI::SetUp();
    SetMinWide();
    SetRatityMinimalStyle();
    timerBack_ = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("main", "hangar.slot.level.back2"),
                                 UI::SpriteSetMode::textureAndSize)
                     .SetName("_timerBack")
                     .SetColor(core::Vec4(0.1333f, 0.251f, 0.3529f, 1.0f))
                     .Style("width:135;right:0;bottom:-6;z-index:8;")
                     .AppendTo(*this)
                     .Hide()
                     .Ref();
    // Binding comes after timerBack_ is created, because both outcomes of ProcessItem use the
    // plate.
    BindWhileAlive(*this,
                   Progress::Game::State().Inventory().Fitting().GetBoosterSlot(_boosterSlot).Booster(),
                   [this](const core::Ref<ItemBooster>& booster) { ProcessItem(booster.Get()); });
    // A booster slot never shows tier stars.
    tireStars().Hide();
}

void BoosterSlotUI::ProcessItem(InventoryItem* item) {
    ItemSlotUI::ProcessItem(item);
    auto* booster = dynamic_cast<ItemBooster*>(item);
    // The cast gives null for an empty slot, so that case and a booster reporting IsUnmontable()
    // both skip the timer and reach the clean-up at the end.
    if (booster && !booster->IsUnmontable()) {
        timerBack_->Show();
        // The earlier timer has to leave the tree before its reference is overwritten, or two
        // count-downs would be drawn over each other.
        if (boosterTimer_) boosterTimer_->Remove();
        boosterTimer_ = UI::New<Helpers::ExpireTimer>(
            false, std::nullopt, Helpers::TimerStringType::lettersAndNumbers, 1.0f, 4.0f, 0.0f);
        boosterTimer_->SetName("Deactivate Timer")
            .Style("bottom:0;right:2;width:100%;height:30;z-index:10;")
            .AppendTo(back());
        boosterTimer_->TextSetting(UI::Unit(23.0f, UI::UnitType::points), UI::TextAlign::right,
                                   UI::TextVAlign::top);
        boosterTimer_->StartTimer(booster->ExpierTime);
        boosterTimer_->Appear();
        return;
    }
    timerBack_->Hide();
    // Clearing the reference lets boosterTimer() return null while nothing counts down, and keeps
    // a later pass from removing the same timer again.
    if (boosterTimer_) {
        boosterTimer_->Remove();
        boosterTimer_ = nullptr;
    }
}

void BoosterSlotUI::SetItem(InventoryItem& item) {
    // A booster shows its picture only; nothing of it changes while it is fitted.
    UnbindItemData();
    // The base SetItem is bypassed, so the selected item must be stored here for SelectedItem() to
    // be right. BindItemData is not called either, so the tier is read once below.
    _selectedItem = core::Ref<InventoryItem>(&item);
    // A booster is shown by its model; a configuration without one shows its icon.
    if (!SetModelIcon(item.Prefab().ThumbsModel(), 0.6f))
        SetIcon(Common::ItemIcons::Icon(item.Prefab()), 0.6f);
    SetTireStyle(ItemSlotStyle::GetByRatity(item.Tier()));
    ShowTitle("hangar.slot.type.booster", UI::Atlas::Sprite("home", "slot.icon.Booster"));
    emptySlot().Hide();
    // The tier stars are left out of this list on purpose: the base version shows them, and adding
    // them here would undo the Hide in SetUp.
    for (UI::Element* e :
         {static_cast<UI::Element*>(&back()), static_cast<UI::Element*>(&itemIcon()),
          static_cast<UI::Element*>(&bottomLine()), static_cast<UI::Element*>(&rarityBack())})
        e->Show();
}

void BoosterSlotUI::RemoveItem() {
    ItemSlotUI::RemoveItem();
    HideTitle();
    timerBack_->Hide();
}

// Nothing comes back from the selector here; a newly fitted booster reaches the slot through the
// binding made in SetUp.
void BoosterSlotUI::TapAction() {
    auto selector =
        UI::New<ItemSelector>("hangar.equipment.boosters", std::make_shared<BoosterItemSource>(_boosterSlot),
                              ItemSelector::Processors{std::make_shared<BoosterFilter>(_anotherSlot)});
    selector->Appear();
}

} // namespace Tarvok::GUI::Components
