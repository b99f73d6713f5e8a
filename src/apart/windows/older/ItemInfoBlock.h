#pragma once
// The item panel of the older item windows: name, description, tier stars and the
// item's picture on a panel in the colours of its tier, which follows a reforge.
// The equipment form shows the wide icon, centred for a drone bay; the booster form
// shows its model or icon and no stars.
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/items/BoosterItems.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Common {
class LazyTexture;
}

namespace Tarvok::GUI::Components {

class ItemInfoBlock : public Nimbra::UI::Chain<ItemInfoBlock, Nimbra::UI::Panel> {
public:
    static constexpr float kSlice = 52.0f;
    ~ItemInfoBlock() override;

    Progress::InventoryItem& Item() const { return *item_; }
    Helpers::TireStars& tireStars() const { return *_tireStars; }
    Nimbra::UI::TexturedRect& itemIcon() const { return *itemIcon_; }
    Nimbra::UI::Label& description() const { return *_description; }

protected:
    explicit ItemInfoBlock(core::Ref<Progress::InventoryItem> item);
    void SetUp() override;
    // The model's thumbnail at 0.9 of its size, else the icon at its own scale.
    void SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, Nimbra::UI::TexturedRect& target,
                 const std::string& thumbModel);

    core::Ref<Progress::InventoryItem> item_;
    core::Ref<Nimbra::UI::Label> name_, _description;
    core::Ref<Nimbra::UI::TexturedRect> _backGlow, _backGradient, itemIcon_;
    core::Ref<Helpers::TireStars> _tireStars;

private:
    void ChangeTier(Progress::ItemTier tier);
};

class EquipmentInfoBlock : public ItemInfoBlock {
public:
    EquipmentInfoBlock(Progress::FittingSlotID slot, core::Ref<Progress::ItemEquipment> item)
        : ItemInfoBlock(item)
        , _slot(slot) {}

protected:
    void SetUp() override;

private:
    Progress::FittingSlotID _slot;
};

class BoosterInfoBlock : public ItemInfoBlock {
public:
    explicit BoosterInfoBlock(core::Ref<Progress::ItemBooster> item)
        : ItemInfoBlock(item) {}

protected:
    void SetUp() override;
};

} // namespace Tarvok::GUI::Components
