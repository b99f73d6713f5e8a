#pragma once
// The full-screen list of what the reactor can reforge: reactable resources and
// equipment fitted to nothing, in storage order, four to a row. A tap hands the item
// to the caller and closes the list; the back key closes it without a choice.
#include "domain/progress/items/InventoryItem.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "ui/drawables/ScrollingZone.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvok::Emvironments::Base {

class StorageItemSlot;

class ReforgeSourceSelector : public GUI::Components::SceneOverridedWindow {
public:
    static constexpr float LAYOUT_COLUMN_WIDTH = 260.0f;
    static constexpr int kColumns = 4;
    static constexpr const char* kPrepareLine = "Prepire items ";

    ReforgeSourceSelector(std::string titleLocalString, Progress::ItemRarity rarityFilter,
                          std::function<void(Progress::InventoryItem&)> selectCallback);
    ~ReforgeSourceSelector() override;

    std::string WindowsName() const override { return "ReforgeSourceSelector"; }
    void Select(Progress::InventoryItem& item);
    // Whether the reactor takes the item as a reforge source.
    static bool Reforgeable(const Progress::InventoryItem& item);

    const std::vector<core::Ref<StorageItemSlot>>& tiles() const { return tiles_; }

protected:
    void SetUp() override;

private:
    std::string title_;
    // Kept as given; the list offers every reforgeable item whatever its rarity.
    [[maybe_unused]] Progress::ItemRarity rarity_;
    std::function<void(Progress::InventoryItem&)> selectCallback_;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> scrollingZone_;
    std::vector<core::Ref<StorageItemSlot>> tiles_;
};

} // namespace Tarvok::Emvironments::Base
