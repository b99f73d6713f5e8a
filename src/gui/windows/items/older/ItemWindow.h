/*
 * Declares a base window that fixes the order of building and two windows that supply the parts.
 * The base holds the item as a general inventory item, while each derived class keeps a second
 * reference with the exact type it needs, along with its slot. The accessors split by timing:
 * those returning references need SetUp to have run, except Item(), and those returning pointers
 * may give null.
 */
#pragma once
// The older layout of the item windows: a full-screen window on the window stack
// with a second title strip naming the slot kind, the item panel, the stat panel,
// the upgrade resources or reforge materials and the same buttons as the newer
// windows. The item and stat panels come one frame after the window.
#include "gui/kit/labels/IconedLabel.h"
#include "gui/kit/timer/ExpireTimer.h"
#include "gui/kit/windows/SceneOverridedWindow.h"
#include "gui/windows/items/ItemButtons.h"
#include "gui/windows/items/blocks/CharacteristicsBlock.h"
#include "gui/windows/items/blocks/UpgradeBlocks.h"
#include "gui/windows/items/older/ItemInfoBlock.h"
#include "progress/equipment/UpgradeAvailability.h"

namespace Tarvok::GUI::Components {

// Cannot be created on its own: the constructor is protected and the three building steps are pure
// virtual. Derived classes fill in the title and the two panels, and the base decides when these
// are called.
class ItemWindow : public SceneOverridedWindow {
public:
    ~ItemWindow() override;
    std::string WindowsName() const override { return "ItemWindow"; }

    Progress::InventoryItem& Item() const { return *item_; }
    Helpers::IconedLabel& secondTitleLabel() const { return *secondTitleLabel_; }
    // Null until the queued step has made the panels, so callers have to test it.
    ItemInfoBlock* itemBlock() const { return itemBlock_.Get(); }
    NewCharacteristicsBlock* characteristicsBlock() const { return characteristicsBlock_.Get(); }

protected:
    explicit ItemWindow(core::Ref<Progress::InventoryItem> item)
        : SceneOverridedWindow(true)
        , item_(std::move(item)) {}
    void SetUp() override;
    // Called after both panels have been created and placed, with the label of the second title
    // strip.
    virtual void ProcessTitle(Helpers::IconedLabel& label) = 0;
    virtual core::Ref<ItemInfoBlock> CreateInfoBlock() = 0;
    virtual core::Ref<NewCharacteristicsBlock> CreateCharBlock() = 0;

    core::Ref<Progress::InventoryItem> item_;

private:
    void CreateSpecificElement();

    core::Ref<Nimbra::UI::TexturedRect> secondTitleBack_, hLine_;
    core::Ref<Helpers::IconedLabel> secondTitleLabel_;
    core::Ref<ItemInfoBlock> itemBlock_;
    core::Ref<NewCharacteristicsBlock> characteristicsBlock_;
};

class EquipmentWindow : public ItemWindow {
public:
    // The equipment goes to the base as a copy of the reference and is moved into equipment_
    // afterwards. It must not be null, as the window dereferences it.
    EquipmentWindow(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> equipment)
        : ItemWindow(equipment)
        , slot_(slot)
        , equipment_(std::move(equipment)) {}

    void EquipItem();
    void RemoveItem();
    // This and the two getters below dereference buttons made in SetUp, so they may not be used
    // earlier.
    LabelButton& InstallDisarmButton() const { return *installDisarmButton_; }
    UpgradeButton& GetUpgradeButton() const { return *upgradeButton_; }
    ReforgeButton& GetReforgeButton() const { return *reforgeButton_; }

protected:
    void SetUp() override;
    void ProcessTitle(Helpers::IconedLabel& label) override;
    core::Ref<ItemInfoBlock> CreateInfoBlock() override;
    core::Ref<NewCharacteristicsBlock> CreateCharBlock() override;

private:
    void ChangeSlotEquipment(Progress::ItemEquipment* fitted);
    void ChangaReforgeAvailable(bool available);

    Progress::FittingSlotID slot_;
    core::Ref<Progress::ItemEquipment> equipment_;
    // Owned here so that the observables bound in SetUp stay in existence as long as the window.
    core::Ref<Progress::UpgradeAvailability> availability_;
    core::Ref<NewNecesResourcesBlock> necesResources_;
    core::Ref<NewCraftRecieptBlock> craftReciept_;
    core::Ref<LabelButton> installDisarmButton_;
    core::Ref<UpgradeButton> upgradeButton_;
    core::Ref<ReforgeButton> reforgeButton_;
};

// Its slot is a plain booster index, not a FittingSlotID as for equipment.
class old_BoosterWindow : public ItemWindow {
public:
    old_BoosterWindow(int slot, core::Ref<Progress::ItemBooster> booster)
        : ItemWindow(booster)
        , slot_(slot)
        , booster_(std::move(booster)) {}

    void ActivateBooster();
    void DeactivateBooster();
    LabelButton& InstallDisarmButton() const { return *installDisarmButton_; }
    // Null unless the slot has been found to hold this booster in a state where it may not be
    // removed.
    Helpers::ExpireTimer* boosterTimer() const { return boosterTimer_.Get(); }

protected:
    void SetUp() override;
    void ProcessTitle(Helpers::IconedLabel& label) override;
    core::Ref<ItemInfoBlock> CreateInfoBlock() override;
    core::Ref<NewCharacteristicsBlock> CreateCharBlock() override;

private:
    void ChangeSlotEquipment(Progress::ItemBooster* fitted);

    int slot_;
    core::Ref<Progress::ItemBooster> booster_;
    core::Ref<Helpers::ExpireTimer> boosterTimer_;
    core::Ref<LabelButton> installDisarmButton_;
};

} // namespace Tarvok::GUI::Components
