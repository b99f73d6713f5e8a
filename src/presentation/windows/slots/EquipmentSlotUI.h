#pragma once
// The hangar slots of the jet's equipment: both weapons, the armour and the two
// drone bays. They add the item's level on a plate and an arrow while it can be
// upgraded; a tap opens the selector of the slot's category, filtered and sorted
// for the slot. The weapon slots are wide, the armour medium, the drone bays narrow
// and titled only while filled.
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/fitting/FittingSlot.h"
#include "presentation/kit/widgets/indicators/UpgradeArrow.h"
#include "presentation/windows/slots/ItemSlotUI.h"

namespace Tarvok::Progress {
class UpgradeAvailability;
}

namespace Tarvok::GUI::Components {

class EquipmentSlotUI : public ItemSlotUI {
public:
    ~EquipmentSlotUI() override;

    Progress::FittingSlotID FittingSlot() const { return _slot; }
    Progress::ItemEquipment* SelectedEqipment() const;
    Nimbra::UI::TexturedRect& levelBack() const { return *levelBack_; }
    Nimbra::UI::Label& levelLabel() const { return *levelLabel_; }
    Helpers::UpgradeArrow& upgradableIcon() const { return *_upgradableIcon; }

protected:
    explicit EquipmentSlotUI(Progress::FittingSlotID slot);
    void SetUp() override;
    void TapAction() override;
    void SetItem(Progress::InventoryItem& item) override;
    void RemoveItem() override;
    void BindItemData() override;
    void UnbindItemData() override;
    // The kind's layout and title, before the slot's first value arrives.
    virtual void BaseInit() {}

private:
    Progress::FittingSlotID _slot;
    core::Ref<Nimbra::UI::TexturedRect> levelBack_;
    core::Ref<Nimbra::UI::Label> levelLabel_;
    core::Ref<Helpers::UpgradeArrow> _upgradableIcon;
    core::Ref<Progress::UpgradeAvailability> availability_;
};

class WeaponSlotUI : public EquipmentSlotUI {
public:
    WeaponSlotUI(Progress::FittingSlotID slot, std::string localStringID)
        : EquipmentSlotUI(slot)
        , localStringID_(std::move(localStringID)) {}

protected:
    std::string ClickSoundName() const override { return "slot_click2"; }
    void BaseInit() override;

private:
    std::string localStringID_;
};

class ArmorSlotUI : public EquipmentSlotUI {
public:
    explicit ArmorSlotUI(Progress::FittingSlotID slot)
        : EquipmentSlotUI(slot) {}

protected:
    std::string ClickSoundName() const override { return "slot_click2"; }
    void BaseInit() override;
};

class DroneSlotUI : public EquipmentSlotUI {
public:
    explicit DroneSlotUI(Progress::FittingSlotID slot)
        : EquipmentSlotUI(slot) {}

protected:
    std::string ClickSoundName() const override { return "slot_click1"; }
    void BaseInit() override;
    void SetItem(Progress::InventoryItem& item) override;
    void RemoveItem() override;
};

} // namespace Tarvok::GUI::Components
