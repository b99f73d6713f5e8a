/*
 * Builds the equipment rows and keeps them in step with the item they show. The shared SetUp
 * creates the labels, stars, arrow and fitted mark; each kind's SetUp runs it first and then adds
 * its own figure through CreateValue. BindData connects the item's slot, level and tier to
 * handlers that write into those elements, so the elements must exist before a value is delivered.
 * A level change also goes through the virtual UpdateCustomData, where the kind reads its figure
 * and hands it to ShowValue.
 */
#include "presentation/windows/selector/EquipmentSelectorItem.h"

#include "core/Deferred.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "presentation/kit/widgets/indicators/UpgradeArrow.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/selector/ArmedMark.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

// The base class is initialised before the members, so it gets its reference while item is still
// filled, and only then is item moved into _equipment. Moving it in the base call instead would
// leave _equipment built from a moved-from reference.
EquipmentSelectorItem::EquipmentSelectorItem(FittingSlotID slot, core::Ref<ItemEquipment> item)
    : SelectorItem(item)
    , _fittingSlot(slot)
    , _equipment(std::move(item)) {}

EquipmentSelectorItem::~EquipmentSelectorItem() = default;

// The fitted mark and the upgrade arrow start hidden, and only their handlers show them. The
// handlers use these members without a null check, so whatever they touch has to be created here.
void EquipmentSelectorItem::SetUp() {
    SelectorItem::SetUp();
    const UI::Atlas& main = UI::Atlas::Get("main");
    _levelValue =
        UI::New<UI::Label>(UIParams::mainFont(), Points(43), UI::TextAlign::right, UI::TextVAlign::top)
            ->Style("width:200;height:50;top:136;center:230;z-index:10;")
            .SetName("level Value")
            .AppendTo(*this)
            .Ref();
    levelLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(25), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("width:200;height:30;top:154;center:440;z-index:10;")
            .SetName("level Label")
            .AppendTo(*this)
            .Ref();
    levelLabel_->SDF_SetThreshold(0.3f, 0.5f);
    levelLabel_->SetTextByID("equipment.param.level");
    _armedLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(35), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("width:200;height:40;left:40;top:8;z-index:10;color:#0f0;")
            .SetName("_armedLabel")
            .AppendTo(*this)
            .Hide()
            .Ref();
    _armedLabel->SetTextByID("equipment.armed");
    _armedBorder = UI::New<UI::Panel>(Points(13))
                       ->SetSprite(main["item.selected.border"], UI::Unit(13))
                       .Style("top:-8;left:8;width:1034;height:234;z-index:30;")
                       .SetName("_armedBorder")
                       .SetOuter(true, nullptr)
                       .AppendTo(*this)
                       .Hide()
                       .Ref();
    _tireStars = UI::New<Helpers::TireStars>(Helpers::TireStarsAlign::Right, 1.0f);
    _tireStars->Top(6.0f).Right(28.0f).ZIndex(5).AppendTo(*this);
    _upgradableIcon = UI::New<Helpers::UpgradeArrow>(1.0f, 10.0f);
    // Right of the captions, which run long in some languages.
    _upgradableIcon->Style("right:14;bottom:45;z-index:10;").AppendTo(*this).Hide();

    // The window is told the slot the list was opened for, because the item cannot supply it: a
    // free item reports slot 0.
    tapController_->SetAction(core::Weakly(this,
                                           [](EquipmentSelectorItem& self) {
                                               NewItemWindow::Create(self._fittingSlot, self._equipment);
                                           }),
                              false);
    SetIcon(Common::ItemIcons::WideIcon(_equipment->Prefab()), *itemIcon_);
}

// Meant to run once per row, from the kind's SetUp after the shared one. Only the caption gets its
// text here, by string ID; the figure stays blank until ShowValue fills it.
void EquipmentSelectorItem::CreateValue(const char* valueName, const char* valueStyle,
                                        const char* captionName, const char* captionStyle,
                                        const char* captionKey, float captionPoints) {
    value_ = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(43), UI::TextAlign::right,
                                           UI::TextVAlign::top);
    value_->Style(valueStyle).SetName(valueName).AppendTo(*this);
    caption_ = UI::New<UI::Label>(UIParams::mainFont(), Points(captionPoints), UI::TextAlign::left,
                                  UI::TextVAlign::top)
                   ->Style(captionStyle)
                   .SetName(captionName)
                   .AppendTo(*this)
                   .Ref();
    caption_->SDF_SetThreshold(0.3f, 0.5f);
    caption_->SetTextByID(captionKey);
}

// A figure that arrives before CreateValue has run is dropped rather than written through a null
// label. The number follows the icon tag, so 120 becomes "<icon>120", with the icon taken from the
// main atlas.
void EquipmentSelectorItem::ShowValue(const std::string& sprite, int value) {
    if (value_) value_->SetIconedText("<icon>" + std::to_string(value), UI::Atlas::Sprite("main", sprite));
}

// The handlers capture a plain this, so they rely on BindWhileAlive tying each binding to the life
// of the row passed as its first argument.
void EquipmentSelectorItem::BindData() {
    // With no game state there is nothing to check upgrades against, and the arrow keeps its
    // hidden start state. The availability object is a member because the binding listens to an
    // observable that it hands out.
    if (Progress::Game::HasState()) {
        availability_ = core::Make<UpgradeAvailability>(_equipment, Progress::Game::State());
        BindWhileAlive(*this, availability_->IsUpgradeAvailable(),
                       [this](bool available) { ProcessUpgradeAvailable(available); });
    }
    BindWhileAlive(*this, _equipment->SlotObservable(), [this](int slot) { ProcessSlot(slot); });
    // Attack power and hit points have no binding of their own here, so a change of level is what
    // makes the kind read its figure again.
    BindWhileAlive(*this, _equipment->LevelObservable(), [this](int level) {
        _levelValue->SetText(std::to_string(level));
        UpdateCustomData();
    });
    BindWhileAlive(*this, _equipment->TierObservable(), [this](ItemTier tier) { ProcessTier(tier); });
}

void EquipmentSelectorItem::ProcessUpgradeAvailable(bool available) {
    if (available)
        _upgradableIcon->Show();
    else
        _upgradableIcon->Hide();
}

// Slot 0 means fitted nowhere. Any other number shows the mark without a comparison with
// _fittingSlot, which is enough for the equipment source, as it offers only items that are free or
// in its own slot.
void EquipmentSelectorItem::ProcessSlot(int slot) { FadeArmed(*_armedLabel, *_armedBorder, slot != 0); }

// The tier selects the sprite of the row itself and, as a plain number, the star count: a tier
// with the value 3 asks for 3 stars. Renumbering the enumerators would therefore change the stars.
void EquipmentSelectorItem::ProcessTier(ItemTier tier) {
    SetSprite(UI::Atlas::Sprite("main", TierSprite(tier)), UI::Unit(kBorderPoints));
    _tireStars->SetTireStars(static_cast<int>(tier));
}

// Accepting only an ItemWeapon is what makes the unchecked cast in UpdateCustomData valid. The
// armor and attack drone bay rows rest on the same rule.
WeaponSelectorItem::WeaponSelectorItem(FittingSlotID slot, core::Ref<ItemWeapon> item)
    : EquipmentSelectorItem(slot, std::move(item)) {}

void WeaponSelectorItem::SetUp() {
    EquipmentSelectorItem::SetUp();
    CreateValue("level Value", "width:200;height:50;top:74;center:230;z-index:10;", "level Label",
                "width:200;height:30;top:92;center:440;z-index:10;", "equipment.param.attackPower", 25);
}

// The icon name ends in the number of the damage type, so the value 2 looks up "weapon.type.2". A
// new damage type needs a sprite named that way in the main atlas.
void WeaponSelectorItem::UpdateCustomData() {
    auto& weapon = static_cast<ItemWeapon&>(Equipment());
    ShowValue("weapon.type." + std::to_string(static_cast<int>(weapon.WeaponPrefab().DamageType())),
              weapon.AttackPower());
}

ArmorSelectorItem::ArmorSelectorItem(FittingSlotID slot, core::Ref<ItemArmor> item)
    : EquipmentSelectorItem(slot, std::move(item)) {}

void ArmorSelectorItem::SetUp() {
    EquipmentSelectorItem::SetUp();
    CreateValue("_hpValue", "width:200;height:50;top:74;center:230;z-index:10;", "_hpLabel",
                "width:200;height:35;top:85;center:440;z-index:10;", "equipment.param.hp", 30);
}

void ArmorSelectorItem::UpdateCustomData() {
    ShowValue("armor.icon", static_cast<ItemArmor&>(Equipment()).CurrentHP());
}

AttackDroneBaySelectorItem::AttackDroneBaySelectorItem(FittingSlotID slot, core::Ref<ItemAttackDroneBay> item)
    : EquipmentSelectorItem(slot, std::move(item)) {}

void AttackDroneBaySelectorItem::SetUp() {
    EquipmentSelectorItem::SetUp();
    CreateValue("level Value", "width:200;height:50;top:74;center:230;z-index:10;", "level Label",
                "width:200;height:30;top:92;center:440;z-index:10;", "equipment.param.attackPower", 25);
    // Follows the shared SetUp, which has already put the picture into the icon, and changes the
    // placement for this kind only.
    itemIcon_->Style("middle:0;");
}

// The damage type comes from the prefab and the attack power from the item itself. The prefab cast
// is unchecked, so an attack drone bay has to be built on an ItemAttackDroneBayPrefab. The icons
// are the ones the weapon rows use.
void AttackDroneBaySelectorItem::UpdateCustomData() {
    auto& bay = static_cast<ItemAttackDroneBay&>(Equipment());
    const auto& prefab = static_cast<const ItemAttackDroneBayPrefab&>(bay.DroneBayPrefab());
    ShowValue("weapon.type." + std::to_string(static_cast<int>(prefab.DamageType())), bay.AttackPower());
}

} // namespace Tarvok::GUI::Components
