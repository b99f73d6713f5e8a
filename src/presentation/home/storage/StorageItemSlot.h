#pragma once
// The storage tile of one owned item: its rarity's framed square with the picture
// and the item's name on a header strip. The tile keeps its item alive, so it may
// outlive the item's removal from the storage. Taps do nothing until an action is
// set. Create picks the kind: a resource with its count, equipment with its tier
// and level, or a booster.
#include "domain/progress/items/InventoryItem.h"
#include "presentation/kit/slots/ItemSlot.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"

#include <functional>

namespace Tarvok::Emvironments::Base {

class StorageItemSlot : public Nimbra::UI::Chain<StorageItemSlot, Common::ItemSlot>,
                        public GUI::Components::IInteractable {
public:
    static constexpr float kSlotScale = 0.75f;
    static constexpr float kWidthPoints = 275.0f;
    static constexpr float kHeightPoints = 332.0f;
    static constexpr const char* kTapSound = "sound/gui/storage_item";
    static constexpr const char* kUnknownItem = "Unknown item slot";

    // Throws std::logic_error with kUnknownItem for no item or another kind.
    static core::Ref<StorageItemSlot> Create(const core::Ref<Progress::InventoryItem>& item);

    ~StorageItemSlot() override;

    // Taps run the action, as often as the player taps.
    void SetTapAction(std::function<void()> tapAction);

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    Progress::InventoryItem& Item() const { return *item_; }
    GUI::Components::TapController& tapController() const { return *tapController_; }
    Nimbra::UI::Label& titleLabel() const { return *titleLabel_; }

protected:
    explicit StorageItemSlot(core::Ref<Progress::InventoryItem> item);
    void SetUp() override;

private:
    core::Ref<Progress::InventoryItem> item_;
    GUI::Components::TapController* tapController_ = nullptr;
    core::Ref<Nimbra::UI::Label> titleLabel_;
};

} // namespace Tarvok::Emvironments::Base
