/*
 * Fills a full-screen list with a tile for each stored item that Reforgeable accepts, and returns
 * the tapped one. SetUp builds the tiles once, so later changes of the storage do not alter the
 * list. Select passes the item to the callback and then removes the window.
 */
#include "presentation/home/storage/ReforgeSourceSelector.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/storage/ReactorSelectorLook.h"
#include "presentation/home/storage/StorageItemSlot.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

ReforgeSourceSelector::ReforgeSourceSelector(std::string titleLocalString, Progress::ItemRarity rarityFilter,
                                             std::function<void(Progress::InventoryItem&)> selectCallback)
    : SceneOverridedWindow(true)
    , title_(std::move(titleLocalString))
    , rarity_(rarityFilter)
    , selectCallback_(std::move(selectCallback)) {}

ReforgeSourceSelector::~ReforgeSourceSelector() = default;

// A resource is judged by IsReactable alone, equipment must be fitted to nothing, and an item of
// another kind is refused.
bool ReforgeSourceSelector::Reforgeable(const Progress::InventoryItem& item) {
    if (auto* resource = dynamic_cast<const Progress::ItemResourse*>(&item)) return resource->IsReactable();
    return dynamic_cast<const Progress::ItemEquipment*>(&item) && item.FittedSlot() == 0;
}

void ReforgeSourceSelector::SetUp() {
    SceneOverridedWindow::SetUp();
    SetName("ReforgeSourceSelector");
    ReactorSelectorLook::Apply(*this, title_);
    scrollingZone_ = ReactorSelectorLook::AddZone(*this, "reforge source scrolling zone");
    // Without a game state the window stays up with its title and an empty zone.
    if (!Progress::Game::HasState()) return;
    core::Log::Message(kPrepareLine);
    int k = 0;
    for (const core::Ref<Progress::InventoryItem>& item :
         Progress::Game::State().Inventory().Storage().AllItems()) {
        if (!Reforgeable(*item)) continue;
        core::Ref<StorageItemSlot> tile = StorageItemSlot::Create(item);
        tile->SetTapAction(core::Weakly(this, [item](ReforgeSourceSelector& self) { self.Select(*item); }));
        ReactorSelectorLook::PlaceTile(*tile, k, kColumns, LAYOUT_COLUMN_WIDTH);
        tile->AppendTo(*scrollingZone_);
        tiles_.push_back(tile);
        // Only accepted items move the index on, so skipped ones leave no gap: the sixth accepted
        // item has index 5, which at four columns is row 1, column 1, counted from zero.
        ++k;
    }
    scrollingZone_->SetScrollingZoneSize(ReactorSelectorLook::ListHeight(k, kColumns));
}

void ReforgeSourceSelector::Select(Progress::InventoryItem& item) {
    if (IsRemoved()) return;
    core::Ref<Progress::InventoryItem> chosen(&item);
    // Moved out and cleared before the call, so a Select entered again from inside the callback
    // finds nothing to call.
    std::function<void(Progress::InventoryItem&)> callback = std::move(selectCallback_);
    selectCallback_ = nullptr;
    if (callback) callback(*chosen);
    Remove();
}

} // namespace Tarvok::Emvironments::Base
