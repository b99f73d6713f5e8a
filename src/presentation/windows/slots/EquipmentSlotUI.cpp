/*
 * Extends the common slot with data that only equipment has. SetUp creates the extra elements,
 * lets the kind set its layout through BaseInit, and then binds to the fitting slot. Each new
 * value runs through the base ProcessItem into the SetItem or RemoveItem overrides, and the base
 * SetItem calls BindItemData, which adds the level and upgrade bindings. The kinds at the end
 * differ in layout, picture and whether the title outlives the item.
 */
#include "presentation/windows/slots/EquipmentSlotUI.h"

#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/windows/selector/SlotSelectors.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }
// Weapons and armour are the upper row.
bool IsUpper(FittingSlotID slot) { return static_cast<int>(FittingSlot::CategoryOf(slot)) < 4; }
} // namespace

EquipmentSlotUI::EquipmentSlotUI(FittingSlotID slot)
    : ItemSlotUI(IsUpper(slot))
    , _slot(slot) {}

EquipmentSlotUI::~EquipmentSlotUI() = default;

// Null both for an empty slot and for an item that is not equipment, so callers have to check.
ItemEquipment* EquipmentSlotUI::SelectedEqipment() const {
    return dynamic_cast<ItemEquipment*>(SelectedItem());
}

void EquipmentSlotUI::SetUp() {
    ItemSlotUI::SetUp();
    levelBack_ = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("main", "hangar.slot.level.back2"),
                                 UI::SpriteSetMode::textureAndSize)
                     .SetName("_levelBack")
                     .SetColor(core::Vec4(0.1333f, 0.251f, 0.3529f, 1.0f))
                     .Style("right:0;bottom:0;z-index:8;")
                     .AppendTo(*this)
                     .Ref();
    levelLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(27), UI::TextAlign::right, UI::TextVAlign::top)
            ->SetName("_levelLabel")
            .Style("width:100%;top:5;right:5;")
            .AppendTo(*levelBack_)
            .Ref();
    levelLabel_->SDF_SetThreshold(0.2f, 0.5f);
    _upgradableIcon = UI::New<Helpers::UpgradeArrow>(1.0f, 10.0f);
    _upgradableIcon->SetArrowColor(core::Vec4(1.0f));
    _upgradableIcon->Style("right:0;bottom:50;z-index:45;").AppendTo(*this).Hide();
    // A virtual call, made here because a constructor would not reach the kind's override. It
    // needs the elements of the base SetUp, and it precedes the binding so that an item's own
    // settings are applied over the layout.
    BaseInit();
    BindWhileAlive(*this, TheFitting().GetSlot(_slot).Equipment(),
                   [this](const core::Ref<ItemEquipment>& item) { ProcessItem(item.Get()); });
}

void EquipmentSlotUI::SetItem(InventoryItem& item) {
    ItemSlotUI::SetItem(item);
    auto* equipment = dynamic_cast<ItemEquipment*>(&item);
    if (equipment) {
        levelBack_->Show();
    } else {
        levelBack_->Hide();
    }
    // Weapons take the wide icon and never try a model. Other items try the thumbnail first, at
    // 0.65 * 1.3 = 0.845, and fall back to the plain icon at 0.65.
    if (dynamic_cast<ItemWeapon*>(&item)) {
        SetIcon(Common::ItemIcons::WideIcon(item.Prefab()), 0.75f);
    } else if (!SetModelIcon(item.Prefab().ThumbsModel(), 0.65f)) {
        SetIcon(Common::ItemIcons::Icon(item.Prefab()), 0.65f);
    }
}

void EquipmentSlotUI::RemoveItem() {
    ItemSlotUI::RemoveItem();
    levelBack_->Hide();
    _upgradableIcon->Hide();
}

void EquipmentSlotUI::BindItemData() {
    ItemSlotUI::BindItemData();
    ItemEquipment* equipment = SelectedEqipment();
    if (!equipment) return;
    BindItem(equipment->LevelObservable(), [this](int level) {
        levelLabel_->SetFormatedTextByID("hangar.slot.level", nullptr, {std::to_string(level)});
    });
    // Held in a member because the binding below observes a value that belongs to this object; it
    // has to live as long as the binding.
    availability_ =
        core::Make<UpgradeAvailability>(core::Ref<ItemEquipment>(equipment), Progress::Game::State());
    BindItem(availability_->IsUpgradeAvailable(), [this](bool available) {
        if (available) {
            _upgradableIcon->Show();
        } else {
            _upgradableIcon->Hide();
        }
    });
}

// The base call releases the bindings first. Dropping availability_ before that would take away
// the observed object while a binding still refers to it.
void EquipmentSlotUI::UnbindItemData() {
    ItemSlotUI::UnbindItemData();
    availability_ = nullptr;
}

void EquipmentSlotUI::TapAction() { OpenEquipmentSelector(_slot); }

// The title is set once and stays on an empty slot, since neither this kind nor its bases hide it
// on removal. Any slot other than MainGun gets the secondary weapon icon.
void WeaponSlotUI::BaseInit() {
    ShowTitle(localStringID_, UI::Atlas::Sprite("home", FittingSlot() == FittingSlotID::MainGun
                                                            ? "slot.icon.MainWeapon"
                                                            : "slot.icon.SecondaryWeapon"));
    SetWide();
}

void ArmorSlotUI::BaseInit() {
    SetMediumWide();
    SetRatityMinimalStyle();
    ShowTitle("hangar.slot.type.armor", UI::Atlas::Sprite("home", "slot.icon.Armor"));
}

void DroneSlotUI::BaseInit() {
    SetMinWide();
    SetRatityMinimalStyle();
}

void DroneSlotUI::SetItem(InventoryItem& item) {
    EquipmentSlotUI::SetItem(item);
    // This request is newer than the one the base call may have made at 0.65, so a late arrival of
    // that icon is ignored and the drone ends up at 0.6.
    SetIcon(Common::ItemIcons::Icon(item.Prefab()), 0.6f);
    ShowTitle("hangar.slot.type.drone", UI::Atlas::Sprite("home", "slot.icon.DroneBay"));
}

// Undoes the ShowTitle of SetItem, which shows the bar again for the next drone.
void DroneSlotUI::RemoveItem() {
    EquipmentSlotUI::RemoveItem();
    HideTitle();
}

} // namespace Tarvok::GUI::Components
