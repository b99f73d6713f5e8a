/*
 * Divides the work between a base that owns the frame and the item, and two subclasses that supply
 * the content through three virtual hooks. Construction only stores references; widgets appear in
 * SetUp, and the two panels later still, so the accessors become usable at different times. Each
 * subclass keeps the slot it was opened for and writes to it, while a private handler reacts to
 * what the slot then holds.
 */
#pragma once
// The older layout of the item windows: a full-screen window on the window stack
// with a second title strip naming the slot kind, the item panel, the stat panel,
// the upgrade resources or reforge materials and the same buttons as the newer
// windows. The item and stat panels come one frame after the window.
#include "apart/windows/older/BoosterCharacteristicBlock.h"
#include "apart/windows/older/CraftRecieptBlock.h"
#include "apart/windows/older/EquipmentCharacteristicBlock.h"
#include "apart/windows/older/ItemInfoBlock.h"
#include "apart/windows/older/NecesResourcesBlock.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/items/ItemButtons.h"

namespace Tarvok::GUI::Components {

// A subclass that overrides SetUp must call this class's version first, because it creates the
// title strip and queues the creation of the panels. The hooks run after SetUp, so they may use
// whatever the subclass stored in its constructor.
class ItemWindow : public SceneOverridedWindow {
public:
    ~ItemWindow() override;
    // Neither subclass overrides this, so equipment and booster windows go by the same name.
    std::string WindowsName() const override { return "ItemWindow"; }

    Progress::InventoryItem& Item() const { return *item_; }
    // Dereferences the label, so it may be called only once SetUp has run.
    Helpers::IconedLabel& secondTitleLabel() const { return *secondTitleLabel_; }
    // Returned as a pointer, like the stat panel below, because it is null between SetUp and the
    // creation of the panels. Callers have to check it.
    ItemInfoBlock* itemBlock() const { return _itemBlock.Get(); }
    NewCharacteristicsBlock* characteristicsBlock() const { return _characteristicsBlock.Get(); }

protected:
    explicit ItemWindow(core::Ref<Progress::InventoryItem> item)
        : SceneOverridedWindow(true)
        , item_(std::move(item)) {}
    void SetUp() override;
    // Called last of the three hooks, when both panels are already in the window.
    virtual void ProcessTitle(Helpers::IconedLabel& label) = 0;
    // This hook and CreateCharBlock must return an object: the base styles and attaches the result
    // at once without checking for null.
    virtual core::Ref<ItemInfoBlock> CreateInfoBlock() = 0;
    virtual core::Ref<NewCharacteristicsBlock> CreateCharBlock() = 0;

    core::Ref<Progress::InventoryItem> item_;

private:
    void CreateSpecificElement();

    core::Ref<Nimbra::UI::TexturedRect> _secondTitleBack, _hLine;
    core::Ref<Helpers::IconedLabel> secondTitleLabel_;
    core::Ref<ItemInfoBlock> _itemBlock;
    core::Ref<NewCharacteristicsBlock> _characteristicsBlock;
};

class EquipmentWindow : public ItemWindow {
public:
    // The base is initialised before the members and takes its own reference, so the parameter may
    // be moved into _equipment afterwards.
    EquipmentWindow(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> equipment)
        : ItemWindow(equipment)
        , _slot(slot)
        , _equipment(std::move(equipment)) {}

    void EquipItem();
    void RemoveItem();
    // The three button accessors dereference members filled in SetUp and must not be used before
    // it.
    LabelButton& InstallDisarmButton() const { return *_installDisarmButton; }
    UpgradeButton& GetUpgradeButton() const { return *_upgradeButton; }
    ReforgeButton& GetReforgeButton() const { return *_reforgeButton; }

protected:
    void SetUp() override;
    void ProcessTitle(Helpers::IconedLabel& label) override;
    core::Ref<ItemInfoBlock> CreateInfoBlock() override;
    core::Ref<NewCharacteristicsBlock> CreateCharBlock() override;

private:
    void ChangeSlotEquipment(Progress::ItemEquipment* fitted);
    void ChangaReforgeAvailable(bool available);

    Progress::FittingSlotID _slot;
    // The same object as item_ in the base, kept under its own type so that equipment calls need
    // no cast.
    core::Ref<Progress::ItemEquipment> _equipment;
    core::Ref<Progress::UpgradeAvailability> availability_;
    core::Ref<NecesResourcesBlock> _necesResources;
    core::Ref<CraftRecieptBlock> _craftReciept;
    core::Ref<LabelButton> _installDisarmButton;
    core::Ref<UpgradeButton> _upgradeButton;
    core::Ref<ReforgeButton> _reforgeButton;
};

// Unlike equipment, a booster slot is addressed by a plain int, which goes to GetBoosterSlot
// unchanged.
class old_BoosterWindow : public ItemWindow {
public:
    old_BoosterWindow(int slot, core::Ref<Progress::ItemBooster> booster)
        : ItemWindow(booster)
        , _slot(slot)
        , _booster(std::move(booster)) {}

    void ActivateBooster();
    void DeactivateBooster();
    LabelButton& InstallDisarmButton() const { return *_installDisarmButton; }
    // Null until the bound slot reports this booster as fitted and not removable, so most callers
    // have to expect null.
    Helpers::ExpireTimer* boosterTimer() const { return boosterTimer_.Get(); }

protected:
    void SetUp() override;
    void ProcessTitle(Helpers::IconedLabel& label) override;
    core::Ref<ItemInfoBlock> CreateInfoBlock() override;
    core::Ref<NewCharacteristicsBlock> CreateCharBlock() override;

private:
    void ChangeSlotEquipment(Progress::ItemBooster* fitted);

    int _slot;
    core::Ref<Progress::ItemBooster> _booster;
    core::Ref<Helpers::ExpireTimer> boosterTimer_;
    core::Ref<LabelButton> _installDisarmButton;
};

} // namespace Tarvok::GUI::Components
