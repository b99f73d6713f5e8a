#pragma once
// One material of a reforge recipe: the material's item in a slot of its rarity,
// with the tier a stored item must have (equipment) or the owned and needed count
// (a resource), and a tick once the player has it. The recipe block decides for
// equipment; a resource block decides itself from the storage.
#include "domain/progress/items/ItemEquipment.h"
#include "presentation/kit/slots/ItemSlot.h"
#include "presentation/kit/widgets/indicators/TireStars.h"

namespace Tarvok::GUI::Helpers {
class TireStars;
}

namespace Tarvok::GUI::Components {

class MaterialBlock : public Common::ItemSlot {
public:
    static constexpr float kSlotScale = 0.7f;
    static constexpr const char* kUnknownMaterial = "Unknown material icon";

    ~MaterialBlock() override;

    // None, with an error in the log, for a material whose item is not configured.
    static core::Ref<MaterialBlock> Create(const Progress::CraftMaterial& material);

    void SetAsReady();
    bool IsReady() const { return ready_; }
    const Progress::CraftMaterial& Material() const { return *material_; }

    MaterialBlock(const Progress::CraftMaterial& material, const Progress::InventoryItemPrefab& prefab);

protected:
    void SetUp() override;
    virtual void CreateElements() {}

    core::Ref<Progress::CraftMaterial> material_;
    core::Ref<Progress::InventoryItemPrefab> _prefab;

private:
    bool ready_ = false;
};

class ResourceMaterialBlock : public MaterialBlock {
public:
    using MaterialBlock::MaterialBlock;
    Nimbra::UI::Label& countLabel() const { return *countLabel_; }

protected:
    void CreateElements() override;

private:
    core::Ref<Nimbra::UI::Label> countLabel_;
};

class EquipmentMaterialBlock : public MaterialBlock {
public:
    using MaterialBlock::MaterialBlock;
    Helpers::TireStars& tireStars() const { return *_tireStars; }

protected:
    void CreateElements() override;

private:
    core::Ref<Helpers::TireStars> _tireStars;
};

} // namespace Tarvok::GUI::Components
