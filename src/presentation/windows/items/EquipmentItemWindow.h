#pragma once
// The window of one equipment item seen from one fitting slot: the frame with the
// slot kind as title, the item's stats, and either the resources of the next upgrade
// or the materials of the reforge into the next tier; a light blue button fits the
// item into the slot or takes it out, a green one upgrades or reforges it. It holds
// no rules: it asks the fitting and the upgrade rules and follows what they change.
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/windows/items/ItemButtons.h"
#include "presentation/windows/items/NewItemWindow.h"
#include "presentation/windows/items/blocks/CharacteristicsBlock.h"
#include "presentation/windows/items/blocks/UpgradeBlocks.h"

namespace Tarvok::Progress {
class UpgradeAvailability;
}

namespace Tarvok::GUI::Components {

class LabelButton;
class UpgradeButton;
class ReforgeButton;
class NewEquipmentCharacteristicBlock;
class NewCraftRecieptBlock;
class NewNecesResourcesBlock;

class EquipmentItemWindow : public NewItemWindow {
public:
    ~EquipmentItemWindow() override;

    int ItemScopeWidth() const override { return 1250; }
    int ItemScopeHeight() const override { return 440; }

    void EquipItem();
    void RemoveItem();

    Progress::FittingSlotID Slot() const { return _slot; }
    UpgradeButton& GetUpgradeButton() const { return *_upgradeButton; }
    ReforgeButton& GetReforgeButton() const { return *_reforgeButton; }
    LabelButton& GetInstallDisarmButton() const { return *_installDisarmButton; }
    NewEquipmentCharacteristicBlock& parametrsBlock() const { return *parametrsBlock_; }
    NewCraftRecieptBlock& recieptBlock() const { return *_recieptBlock; }
    NewNecesResourcesBlock& resourcesBlock() const { return *_resourcesBlock; }
    bool reforgeMode() const { return reforgeMode_; }

protected:
    EquipmentItemWindow(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item);
    void SetUp() override;
    virtual const char* TitleKey() const = 0;
    // The fit / take-out button follows what the slot holds.
    virtual void ChangeSlotEquipment(Progress::ItemEquipment* fitted);
    void ShowEquipAction();

    Progress::FittingSlotID _slot;
    core::Ref<Progress::ItemEquipment> _equipment;
    core::Ref<LabelButton> _installDisarmButton;

private:
    void CreateComponents();
    void CreateParametrsBlock();
    void CreateResourcesBlock();
    void CreateButtons();
    void BindData();
    void ChangaUpgradeAvailable(bool available);
    void ChangaReforgeAvailable(bool available);

    core::Ref<Progress::UpgradeAvailability> availability_;
    core::Ref<UpgradeButton> _upgradeButton;
    core::Ref<ReforgeButton> _reforgeButton;
    core::Ref<NewEquipmentCharacteristicBlock> parametrsBlock_;
    core::Ref<NewCraftRecieptBlock> _recieptBlock;
    core::Ref<NewNecesResourcesBlock> _resourcesBlock;
    bool reforgeMode_ = false;
};

// The main weapon is never taken out: its button shows only for another weapon.
class MainWeaponItemWindow : public EquipmentItemWindow {
public:
    MainWeaponItemWindow(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item)
        : EquipmentItemWindow(slot, std::move(item)) {}

protected:
    const char* TitleKey() const override { return "hangar.slot.type.mainweapon"; }
    void ChangeSlotEquipment(Progress::ItemEquipment* fitted) override;
};

class SecondWeaponItemWindow : public EquipmentItemWindow {
public:
    SecondWeaponItemWindow(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item)
        : EquipmentItemWindow(slot, std::move(item)) {}

protected:
    const char* TitleKey() const override { return "hangar.slot.type.secondaryweapon"; }
};

class ArmorItemWindow : public EquipmentItemWindow {
public:
    ArmorItemWindow(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item)
        : EquipmentItemWindow(slot, std::move(item)) {}

protected:
    const char* TitleKey() const override { return "hangar.slot.type.armor"; }
};

class DroneItemWindow : public EquipmentItemWindow {
public:
    DroneItemWindow(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item)
        : EquipmentItemWindow(slot, std::move(item)) {}

protected:
    const char* TitleKey() const override { return "hangar.slot.type.drone"; }
};

} // namespace Tarvok::GUI::Components
