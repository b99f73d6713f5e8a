/*
 * Builds the older item windows in two steps and then lets bound values drive them.
 * ItemWindow::SetUp lays out the frame and queues CreateSpecificElement, which asks the subclass
 * for its info panel, stat panel and title. Each subclass extends SetUp with its buttons and binds
 * the fitting slot it was opened for. Button presses only write to that slot; the label and action
 * of the button are chosen again in ChangeSlotEquipment when the slot's value arrives through the
 * binding.
 */
#include "apart/windows/older/ItemWindow.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;
using Nimbra::Common::Localization;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
// Looked up afresh on each call, so the windows keep no reference to the fitting between uses.
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }
constexpr int kDepth = 600;
} // namespace

ItemWindow::~ItemWindow() = default;

void ItemWindow::SetUp() {
    SceneOverridedWindow::SetUp();
    SetName("ItemWindow");
    ZIndex(kDepth);
    titleLabel().SetText("█ " + Localization::GetString("item.info"));
    _secondTitleBack =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("main", "window.title.back"), UI::SpriteSetMode::textureAndSize)
            .Style("width:100%;height:322;center:0;top:280;z-index:3;")
            .SetName("_secondTitleBack")
            .AppendTo(*this)
            .Ref();
    secondTitleLabel_ = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(40), UI::TextAlign::center,
                                                      UI::TextVAlign::top);
    secondTitleLabel_->Style("width:100%;top:121;center:0;")
        .SetName("secondTitleLabel")
        .AppendTo(*_secondTitleBack);
    _hLine = UI::New<UI::TexturedRect>()
                 ->SetSprite(UI::Atlas::Sprite("main", "window.h.line"), UI::SpriteSetMode::textureOnly)
                 .Style("center:0;bottom:350;width:1170;height:10;")
                 .SetName("horizontal line")
                 .AppendTo(*this)
                 .Ref();
    // The panels need the finished window of the kind: they come on the next frame.
    Nimbra::FApplication::BeforeUpdate().Add(
        core::Weakly(this, [](ItemWindow& self) { self.CreateSpecificElement(); }), "ItemWindow.cnst");
}

// Runs from the callback queued in SetUp, when the subclass's own SetUp is done as well. Until
// then itemBlock() and characteristicsBlock() return null and the second title has no text. The
// base sets only position and depth on the panels, so a size chosen by the subclass is left alone.
void ItemWindow::CreateSpecificElement() {
    _itemBlock = CreateInfoBlock();
    _itemBlock->Style("top:550;center:0;z-index:5;").AppendTo(*this);
    _characteristicsBlock = CreateCharBlock();
    _characteristicsBlock->Style("top:823;center:0;z-index:5;").AppendTo(*this);
    ProcessTitle(*secondTitleLabel_);
}

// Makes every block and button before the bindings at the end, because the bound handlers
// dereference them without a check.
void EquipmentWindow::SetUp() {
    ItemWindow::SetUp();
    _necesResources = UI::New<NecesResourcesBlock>(_equipment);
    _necesResources->Style("top:1533;center:0;z-index:5;").AppendTo(*this);
    // Shares its place with the resources block above, as the reforge button does with the upgrade
    // button. ChangaReforgeAvailable shows one of each pair and hides the other, so a change of
    // position has to be made to both.
    _craftReciept = UI::New<CraftRecieptBlock>(_equipment);
    _craftReciept->Style("top:1533;center:0;z-index:5;").AppendTo(*this);
    _installDisarmButton = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.disarm", true);
    _installDisarmButton->Style("width:485;height:174;center:-234;bottom:422;")
        .SetName("disarmButton")
        .AppendTo(*this);
    _installDisarmButton->Appear();
    _upgradeButton = UI::New<UpgradeButton>(_equipment);
    _upgradeButton->Style("center:234;bottom:422;").AppendTo(*this);
    _reforgeButton = UI::New<ReforgeButton>(_equipment);
    _reforgeButton->Style("center:234;bottom:422;").AppendTo(*this);
    // Held in a member because the next two bindings observe values that belong to this object; it
    // has to last as long as the window does.
    availability_ = core::Make<UpgradeAvailability>(_equipment, Progress::Game::State());
    BindWhileAlive(*this, availability_->IsUpgradeAvailable(),
                   [this](bool value) { _upgradeButton->SetActive(value, false); });
    BindWhileAlive(*this, availability_->IsReberthAvailable(),
                   [this](bool value) { ChangaReforgeAvailable(value); });
    // Watches the slot and not the item, so the button also follows a change of equipment made
    // outside this window.
    BindWhileAlive(*this, TheFitting().GetSlot(_slot).Equipment(),
                   [this](const core::Ref<ItemEquipment>& fitted) { ChangeSlotEquipment(fitted.Get()); });
}

// Swaps the lower part of the window between upgrade and reforge. Both branches set all four
// elements, so the result does not depend on which state came before, and the first call needs no
// special case.
void EquipmentWindow::ChangaReforgeAvailable(bool available) {
    if (available) {
        _upgradeButton->Desappear();
        _reforgeButton->Appear();
        _necesResources->Hide();
        _craftReciept->Show();
        // The material list is filled on entering the reforge state and cleared on leaving it, so
        // each entry builds it anew. The button's active state is read after the build.
        _craftReciept->BuildList();
        _reforgeButton->SetActive(_craftReciept->RecieptIsReady(), false);
    } else {
        _upgradeButton->Appear();
        _reforgeButton->Desappear();
        _necesResources->Show();
        _craftReciept->Hide();
        _craftReciept->ClearList();
    }
}

// Chooses what the button does from what the slot holds now. The comparison is by object, so an
// equal item that is a different object counts as another one. An empty slot passes null, which
// matches neither of the first two cases and ends in the equip branch.
void EquipmentWindow::ChangeSlotEquipment(ItemEquipment* fitted) {
    if (fitted == _equipment.Get() && _equipment->Category() == EquipmentCategory::MainWeapon) {
        // A fitted main weapon gets no disarm action: the button is hidden, so this window offers
        // no way to leave that slot empty.
        _installDisarmButton->Hide();
    } else if (fitted == _equipment.Get()) {
        _installDisarmButton->SetLabelText("button.disarm", true);
        // The action is replaced together with the label, so the button never reads "disarm" while
        // it equips. The handler holds the window weakly, since the window itself owns the button.
        _installDisarmButton->SetAction(core::Weakly(this, [](EquipmentWindow& self) { self.RemoveItem(); }),
                                        false);
    } else {
        _installDisarmButton->SetLabelText("button.equip", true);
        _installDisarmButton->SetAction(core::Weakly(this, [](EquipmentWindow& self) { self.EquipItem(); }),
                                        false);
    }
}

// Neither this method nor RemoveItem touches the button; its new look comes from the binding on
// the slot's Equipment(). Equipping replaces whatever the slot held, and removing writes null.
void EquipmentWindow::EquipItem() { TheFitting().GetSlot(_slot).SetEquipment(_equipment); }
void EquipmentWindow::RemoveItem() { TheFitting().GetSlot(_slot).SetEquipment(nullptr); }

// Builds the title from the slot's category number and the icon from its name. A category of value
// 3 gives the key "hangar.selector.title.3" and the sprite "slot.icon.Armor".
void EquipmentWindow::ProcessTitle(Helpers::IconedLabel& label) {
    const EquipmentCategory category = FittingSlot::CategoryOf(_slot);
    const std::string text = "<icon>" + Localization::GetString("hangar.selector.title." +
                                                                std::to_string(static_cast<int>(category)));
    // Indexed by the enum's value, so the order must match EquipmentCategory and the value must
    // lie between 0 and 5. A new category needs its name added here at the same position.
    static const char* const kCategoryNames[] = {"Unknown", "MainWeapon", "SecondaryWeapon",
                                                 "Armor",   "Booster",    "DroneBay"};
    const std::string sprite = std::string("slot.icon.") + kCategoryNames[static_cast<int>(category)];
    const UI::Atlas& home = UI::Atlas::Get("home");
    // A missing sprite costs only the picture: the gap is logged and the text is shown without its
    // marker. "<icon>Armor" loses its first six characters and reads "Armor", so the player never
    // sees the tag.
    if (home.ContainsSprite(sprite)) {
        label.SetIconedText(text, home[sprite], Points(2));
    } else {
        core::Log::Warning("Missing sprite " + sprite);
        label.SetText(text.substr(std::string("<icon>").size()));
    }
}

core::Ref<ItemInfoBlock> EquipmentWindow::CreateInfoBlock() {
    return UI::New<EquipmentInfoBlock>(_slot, _equipment);
}

core::Ref<NewCharacteristicsBlock> EquipmentWindow::CreateCharBlock() {
    return UI::New<EquipmentCharacteristicBlock>(_equipment);
}

// There is one button and no upgrade or reforge, so it stands in the middle. The slot is bound
// after the button exists because ChangeSlotEquipment uses it at once.
void old_BoosterWindow::SetUp() {
    ItemWindow::SetUp();
    _installDisarmButton =
        UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.deactivate", true);
    _installDisarmButton->Style("width:485;height:174;center:0;bottom:422;")
        .SetName("disarmButton")
        .AppendTo(*this);
    _installDisarmButton->Appear();
    BindWhileAlive(*this, TheFitting().GetBoosterSlot(_slot).Booster(),
                   [this](const core::Ref<ItemBooster>& fitted) { ChangeSlotEquipment(fitted.Get()); });
}

// Three outcomes: this booster is fitted and cannot be taken out, it is fitted and can be, or the
// slot is empty or holds another one. Boosters are matched by Uid, so a different object with the
// same Uid still counts as this booster; null is ruled out before the Uid is read.
void old_BoosterWindow::ChangeSlotEquipment(ItemBooster* fitted) {
    if (fitted && fitted->Uid() == _booster->Uid()) {
        if (!_booster->IsUnmontable()) {
            // The binding can bring the same booster again, so an earlier timer is taken off
            // first; otherwise two would be drawn on the same spot.
            if (boosterTimer_) boosterTimer_->Remove();
            boosterTimer_ = UI::New<Helpers::ExpireTimer>(
                true, std::nullopt, Helpers::TimerStringType::numbersOnly, 1.5f, 4.0f, 0.0f);
            boosterTimer_->Style("width:500;height:100;center:0;bottom:500;")
                .SetName("Deactivate Timer")
                .AppendTo(*this);
            boosterTimer_->TextSetting(Points(60), UI::TextAlign::center, UI::TextVAlign::middle);
            boosterTimer_->StartTimer(_booster->ExpierTime);
            // Once the countdown stops there is nothing left to show, so the window closes itself.
            // The handler refers to the window weakly because the window owns the timer.
            boosterTimer_->onTimerStopping.Connect(
                core::Weakly(this, [](old_BoosterWindow& self) { self.Close(); }));
            boosterTimer_->Appear();
            _installDisarmButton->Hide();
            return;
        }
        _installDisarmButton->SetLabelText("button.deactivate", true);
        _installDisarmButton->SetAction(
            core::Weakly(this, [](old_BoosterWindow& self) { self.DeactivateBooster(); }), false);
        return;
    }
    // Reached with an empty slot or with another booster in it; in the second case activating puts
    // this one in its place.
    _installDisarmButton->SetLabelText("button.activate", true);
    _installDisarmButton->SetAction(
        core::Weakly(this, [](old_BoosterWindow& self) { self.ActivateBooster(); }), false);
}

// As with equipment, these two only write the slot, and the button is updated by the binding made
// in SetUp.
void old_BoosterWindow::ActivateBooster() { TheFitting().GetBoosterSlot(_slot).SetBooster(_booster); }
void old_BoosterWindow::DeactivateBooster() { TheFitting().GetBoosterSlot(_slot).SetBooster(nullptr); }

void old_BoosterWindow::ProcessTitle(Helpers::IconedLabel& label) {
    // The fixed key and sprite are the ones EquipmentWindow::ProcessTitle would build for category
    // value 4, so both have to change together with that table.
    label.SetIconedText("<icon>" + Localization::GetString("hangar.selector.title.4"),
                        UI::Atlas::Sprite("home", "slot.icon.Booster"), Points(2));
}

core::Ref<ItemInfoBlock> old_BoosterWindow::CreateInfoBlock() { return UI::New<BoosterInfoBlock>(_booster); }

core::Ref<NewCharacteristicsBlock> old_BoosterWindow::CreateCharBlock() {
    auto block = UI::New<BoosterCharacteristicBlock>(_booster);
    // The height is set here because the base later styles only top, center and z-index.
    block->Style("height:500;");
    return block;
}

} // namespace Tarvok::GUI::Components
