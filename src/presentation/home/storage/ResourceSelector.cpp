/*
 * Lists the storage's reactable resources in a full-screen window and returns the tapped one.
 * SetUp builds the tiles once, filtered by rarity when one is given. Select runs the callback,
 * removes the window and then raises a signal shared by every ResourceSelector, so other code can
 * hear of a choice without holding the window.
 */
#include "presentation/home/storage/ResourceSelector.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/storage/ReactorSelectorLook.h"
#include "presentation/home/storage/StorageItemSlot.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
// The signal sits behind a pointer so that the reset hook can replace it whole, which drops the
// connections made to the old one. A reference from OnResourcesSelected must therefore not be kept
// across a reset.
std::unique_ptr<core::Signal<>>& Selected() {
    static std::unique_ptr<core::Signal<>> signal = std::make_unique<core::Signal<>>();
    return signal;
}
const core::ResetHook kReset([] { Selected() = std::make_unique<core::Signal<>>(); });
} // namespace

core::Signal<>& ResourceSelector::OnResourcesSelected() { return *Selected(); }

ResourceSelector::ResourceSelector(std::string titleLocalString, Progress::ItemRarity rarityFilter,
                                   std::function<void(Progress::ItemResourse&)> selectCallback)
    : SceneOverridedWindow(true)
    , title_(std::move(titleLocalString))
    , rarity_(rarityFilter)
    , selectCallback_(std::move(selectCallback)) {}

ResourceSelector::~ResourceSelector() = default;

void ResourceSelector::SetUp() {
    SceneOverridedWindow::SetUp();
    SetName("ResourceSelector");
    ReactorSelectorLook::Apply(*this, title_);
    scrollingZone_ = ReactorSelectorLook::AddZone(*this, "scrolling zone");
    if (!Progress::Game::HasState()) return;
    int k = 0;
    for (const core::Ref<Progress::ItemResourse>& resource :
         Progress::Game::State().Inventory().Storage().Resources()) {
        if (!resource->IsReactable()) continue;
        // Rarity 0 lets every reactable resource through, while another value keeps exact matches
        // only.
        if (static_cast<int>(rarity_) != 0 && resource->Rariry() != rarity_) continue;
        core::Ref<StorageItemSlot> tile = StorageItemSlot::Create(resource);
        tile->SetTapAction(
            core::Weakly(this, [resource](ResourceSelector& self) { self.Select(*resource); }));
        ReactorSelectorLook::PlaceTile(*tile, k, kColumns, kColumnPoints);
        tile->AppendTo(*scrollingZone_);
        tiles_.push_back(tile);
        ++k;
    }
    scrollingZone_->SetScrollingZoneSize(ReactorSelectorLook::ListHeight(k, kColumns));
}

void ResourceSelector::Select(Progress::ItemResourse& item) {
    if (IsRemoved()) return;
    // Taken first: the window goes before anyone hears of the choice.
    core::Ref<Progress::ItemResourse> chosen(&item);
    // The callback is taken out and cleared before the call, so it runs at most once even if
    // Select is entered again.
    std::function<void(Progress::ItemResourse&)> callback = std::move(selectCallback_);
    selectCallback_ = nullptr;
    if (callback) callback(*chosen);
    Remove();
    OnResourcesSelected().Raise();
}

} // namespace Tarvok::Emvironments::Base
