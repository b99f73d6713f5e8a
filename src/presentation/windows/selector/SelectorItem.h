#pragma once
// One row of the item selector: a card in the colours of the item's tier with its
// name, picture and key figures, that opens the item's window when tapped. The kinds
// add what they show; the factory makes the equipment row of an item's kind.
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/items/InventoryItem.h"
#include "presentation/kit/tap/IInteractable.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Common {
class LazyTexture;
}

namespace Tarvok::GUI::Components {

class TapController;

class SelectorItem : public Nimbra::UI::Chain<SelectorItem, Nimbra::UI::Panel>, public IInteractable {
public:
    static constexpr float kWidthPoints = 1050.0f;
    static constexpr float kHeightPoints = 248.0f;
    static constexpr float kBorderPoints = 52.0f;
    static constexpr core::Vec4 kHoverColor{1.0f, 1.0f, 0.7f, 1.0f};
    static constexpr const char* kUnknownItemType = "Unknon item type";

    ~SelectorItem() override;

    // The row of a weapon, armour or attack drone bay; throws for any other kind.
    static core::Ref<SelectorItem> Create(Progress::FittingSlotID slot, Progress::ItemEquipment* item);
    // The card sprite of a tier: "item.back.tier_1" to "item.back.tier_4".
    static std::string TierSprite(Progress::ItemTier tier);

    void Out() override;
    void Hover() override;
    Nimbra::UI::Element& RefElement() override { return *this; }

    Progress::InventoryItem& Item() const { return *item_; }
    TapController& tapController() const { return *tapController_; }
    Nimbra::UI::Label& nameLabel() const { return *name_; }
    Nimbra::UI::TexturedRect& itemIcon() const { return *itemIcon_; }

protected:
    explicit SelectorItem(core::Ref<Progress::InventoryItem> item);
    void SetUp() override;
    virtual std::string ClickSoundName() const = 0;
    virtual void UpdateCustomData() = 0;
    virtual void BindData() {}
    // The picture: the icon once loaded, sized by its own scale.
    void SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, Nimbra::UI::TexturedRect& target);

    core::Ref<Progress::InventoryItem> item_;
    TapController* tapController_ = nullptr;
    core::Ref<Nimbra::UI::Label> name_;
    core::Ref<Nimbra::UI::TexturedRect> _backGlow, _backGradient, itemIcon_;
};

} // namespace Tarvok::GUI::Components
