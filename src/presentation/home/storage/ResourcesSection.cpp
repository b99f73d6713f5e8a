/*
 * Builds the whole grid once, at set-up, by running a single y cursor down through the three lists
 * and noting where the two lower titles fall. After that, scrolling passes through ScrollTo, which
 * moves only the titles, since the tiles belong to the scrolling zone. Tiles start hidden and
 * Appear fades them in. A later change in the storage adds no tile here; it shows when the section
 * is next built.
 */
#include "presentation/home/storage/ResourcesSection.h"

#include "core/Deferred.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/storage/BoosterItemSlot.h"
#include "presentation/home/storage/EquipmentItemSlot.h"
#include "presentation/home/storage/StorageComparers.h"
#include "presentation/home/storage/StorageItemSlot.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/windows/items/BoosterItemWindow.h"
#include "presentation/windows/items/NewItemWindow.h"
#include "ui/elements/Metrics.h"

#include <algorithm>
#include <optional>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Helpers::TitleLine;
using GUI::Helpers::TitleLineStyle;
using Progress::Fitting;
using Progress::InventoryItem;

namespace {
constexpr float kFirstTopPoints = 117.0f;
constexpr float kAfterEquipmentPoints = 120.0f;
constexpr float kBeforeBoostersPoints = 30.0f;
constexpr float kBoostersTitlePoints = 110.0f;
constexpr float kAfterBoostersPoints = 130.0f;
constexpr float kResourcesTitlePoints = 150.0f;
constexpr int kStickyZ = 50;

Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }

// A fitted item opens on the slot it sits in; one whose number lies outside 1..kSlots opens on the
// slot found for its category. With no slot found, the tap does nothing.
void OpenEquipmentWindow(Progress::ItemEquipment& item) {
    const Progress::FittingSlot* slot = item.FittedSlot() >= 1 && item.FittedSlot() <= Fitting::kSlots
                                            ? TheFitting().GetSlot(item.FittedSlot())
                                            : TheFitting().GetSlotForEquipment(item.Category());
    if (!slot) return;
    GUI::Components::NewItemWindow::Create(slot->Id(), core::Ref<Progress::ItemEquipment>(&item));
}

// The booster's own slot when fitted, else the first free one, else the first.
int BoosterSlotFor(const Progress::ItemBooster& booster) {
    // Booster slots are numbered on from the equipment ones: a FittedSlot of kSlots + 2 is booster
    // slot 2, while 0 gives a negative number and falls through.
    const int own = booster.FittedSlot() - Fitting::kSlots;
    if (own >= 1 && own <= Fitting::kBoosterSlots) return own;
    return TheFitting().GetBoosterSlotForEquipment().Index();
}

void OpenBoosterWindow(Progress::ItemBooster& booster) {
    auto window = UI::New<GUI::Components::BoosterItemWindow>(BoosterSlotFor(booster),
                                                              core::Ref<Progress::ItemBooster>(&booster));
    window->Appear();
}

// Sorts a copy of the Refs, so the storage keeps its own order, and widens them to the base type
// DrawItemList takes. As std::sort requires, `less` must be a strict ordering; items it holds
// equal may come out either way round.
template <class T, class Less>
std::vector<core::Ref<InventoryItem>> Sorted(const std::vector<core::Ref<T>>& items, Less less) {
    std::vector<core::Ref<T>> copy = items;
    std::sort(copy.begin(), copy.end(),
              [&](const core::Ref<T>& a, const core::Ref<T>& b) { return less(*a, *b); });
    return {copy.begin(), copy.end()};
}
} // namespace

ResourcesSection::~ResourcesSection() = default;

void ResourcesSection::SetUp() {
    Chain::SetUp();
    SetName("ResourcesSection");
    titleLine().SetText("storage.equipments");
    CreateComponents();
}

core::Ref<TitleLine> ResourcesSection::CreateStickyTitle(const std::string& key, float top) {
    return UI::New<TitleLine>(TitleLineStyle::LargeGradient, key, false)
        ->Top(top)
        .ZIndex(kStickyZ)
        .AppendTo(*this)
        .Ref();
}

void ResourcesSection::CreateComponents() {
    scrollingZone_ = UI::New<UI::ScrollingZoneVertical>()
                         ->Style("width:100%;height:100%;padding:110,0,0,0;")
                         .SetName("resources scrolling zone")
                         .AppendTo(*this)
                         .Ref();
    // With no game state the zone stays empty and resourcesTitle_ is never made, so ScrollTo must
    // not be called then; the handler that calls it is attached only further down.
    if (!Progress::Game::HasState()) return;
    const Progress::Storage& storage = Progress::Game::State().Inventory().Storage();
    float y = kFirstTopPoints;
    if (!storage.Equipment().empty()) {
        // Five visible items, for example, start at 117, wrap to a second row at 427 and return
        // 737; the boosters title then lands at 737 + 120 + 30 = 887 and its tiles start at 997.
        y = DrawItemList(Sorted(storage.Equipment(), EquipmentComparer()), y);
        y += kAfterEquipmentPoints;
    } else {
        y = 0.0f;
    }
    if (!storage.Boosters().empty()) {
        y += kBeforeBoostersPoints;
        boostersTop_ = y;
        boostersTitle_ = CreateStickyTitle("storage.boosters", y);
        y += kBoostersTitlePoints;
        y = DrawItemList(Sorted(storage.Boosters(), BoosterComparer()), y);
        y += kAfterBoostersPoints;
    }
    resourcesTop_ = y;
    resourcesTitle_ = CreateStickyTitle("storage.resources", y);
    y += kResourcesTitlePoints;
    y = DrawItemList({storage.Resources().begin(), storage.Resources().end()}, y);
    maxScrollPoints_ = y + LAYOUT_TOP_STEP;
    scrollingZone_->SetScrollingZoneSize(maxScrollPoints_ * UI::Metrics::pointScale);
    scrollingZone_->OnScrolling(core::Weakly(this, [](ResourcesSection& self) {
        self.ScrollTo(self.scrollingZone_->scrollOffset() / UI::Metrics::pointScale);
    }));
}

float ResourcesSection::DrawItemList(const std::vector<core::Ref<InventoryItem>>& items, float y) {
    int k = 0;
    for (const core::Ref<InventoryItem>& item : items) {
        // A skipped item takes no cell: k counts drawn tiles only, so the grid has no holes.
        if (!item->IsVisible()) continue;
        core::Ref<StorageItemSlot> tile = StorageItemSlot::Create(item);
        if (auto* equipment = dynamic_cast<EquipmentItemSlot*>(tile.Get()))
            equipment->SetTapAction(std::function<void(Progress::ItemEquipment&)>(OpenEquipmentWindow));
        else if (auto* booster = dynamic_cast<BoosterItemSlot*>(tile.Get()))
            booster->SetTapAction(std::function<void(Progress::ItemBooster&)>(OpenBoosterWindow));
        // Columns lie evenly about the centre: k % 4 of 0, 1, 2 and 3 gives -390, -130, 130 and
        // 390 points.
        tile->Top(y)
            .Center((static_cast<float>(k % kColumns) - 1.5f) * LAYOUT_COLUMN_WIDTH)
            .Hide()
            .AppendTo(*scrollingZone_);
        tiles_.push_back(tile);
        ++k;
        if (k % kColumns == 0) y += LAYOUT_TOP_STEP;
    }
    return y + LAYOUT_TOP_STEP;
}

// The titles are children of the section, so they must be moved by hand. With boostersTop_ at 887,
// a scroll of 500 puts that title at 387, and one of 900 holds it at 0.
void ResourcesSection::ScrollTo(float s) {
    if (boostersTitle_) boostersTitle_->Top(std::max(boostersTop_ - s, 0.0f));
    resourcesTitle_->Top(std::max(resourcesTop_ - s, 0.0f));
    // The tab title follows whichever sticky title comes first: SlideTitle gets 0 while that one
    // is kTitleSlidePoints or more from the top, rising evenly to 1 as it arrives.
    const float d = std::max((boostersTitle_ ? boostersTop_ : resourcesTop_) - s, 0.0f);
    SlideTitle(d < kTitleSlidePoints ? (kTitleSlidePoints - d) / kTitleSlidePoints : 0.0f);
}

void ResourcesSection::Appear() {
    StorageSubsection::Appear();
    for (const core::Ref<StorageItemSlot>& tile : tiles_)
        tile->Show().FadeInRecursively(APPEAR_TIME);
}

void ResourcesSection::Desappear(std::function<void()> endAction) {
    StorageSubsection::Desappear(std::move(endAction));
    for (const core::Ref<StorageItemSlot>& tile : tiles_)
        tile->FadeOutRecursively(APPEAR_TIME);
}

} // namespace Tarvok::Emvironments::Base
