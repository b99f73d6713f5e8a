#pragma once
// The lower panels of the equipment window. The upgrade resources panel shows, per
// resource the item's upgrades consume, the owned and the needed count of the next
// upgrade; its rows repaint at most once a frame. The recipe panel shows the
// materials of the reforge into the next tier, ticks each one the player has, and
// tells whether all are there.
#include "domain/progress/items/ItemEquipment.h"
#include "presentation/kit/resources/ResourceBlock.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <set>
#include <vector>

namespace Tarvok::GUI::Components {

class MaterialBlock;

class UpgradeRequiredResource : public UsingResourceBlock {
public:
    UpgradeRequiredResource(Progress::ResourceID resource, core::Ref<Progress::ItemEquipment> item);
    static ResourceBlockStyle GetStyle();
    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ItemEquipment> item_;
    bool needUpdate_ = true;
};

class NewNecesResourcesBlock : public Nimbra::UI::Chain<NewNecesResourcesBlock, Nimbra::UI::Panel> {
public:
    static constexpr float kRowStepPoints = 200.0f;
    // The older form draws a plain panel with the title on it and the rows higher up.
    explicit NewNecesResourcesBlock(core::Ref<Progress::ItemEquipment> item, bool older = false);
    void CreateResources();
    const std::vector<core::Ref<UpgradeRequiredResource>>& resourceBlocks() const { return _resourceBlocks; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ItemEquipment> item_;
    bool older_;
    core::Ref<Nimbra::UI::TexturedRect> _paramsBlockTitleBack;
    core::Ref<Nimbra::UI::Label> title_;
    std::vector<core::Ref<UpgradeRequiredResource>> _resourceBlocks;
};

class NewCraftRecieptBlock : public Nimbra::UI::Chain<NewCraftRecieptBlock, Nimbra::UI::Panel> {
public:
    static constexpr const char* kEmptyReciept = "Empty reforge reciept";
    explicit NewCraftRecieptBlock(core::Ref<Progress::ItemEquipment> item, bool older = false);
    void BuildList();
    void ClearList();
    // Whether the storage holds an unused item for an equipment material.
    bool CheckReady(const Progress::CraftMaterial& material);
    bool RecieptIsReady() const;
    const std::vector<core::Ref<MaterialBlock>>& materials() const { return _materialsGui; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ItemEquipment> item_;
    bool older_;
    core::Ref<Nimbra::UI::TexturedRect> _paramsBlockTitleBack;
    core::Ref<Nimbra::UI::Label> title_;
    std::vector<core::Ref<MaterialBlock>> _materialsGui;
    std::set<const Progress::InventoryItem*> _usedItems;
};

} // namespace Tarvok::GUI::Components
