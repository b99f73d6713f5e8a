#pragma once
// The storage lists tab: everything the player owns in one scrolling grid of four
// columns, equipment first, then boosters, then resources. The boosters and
// resources titles stick to the top while the grid scrolls under them, and the tab's
// own title slides away as the first of them reaches it. Equipment and booster tiles
// open their item windows; resource tiles only show their counts.
#include "domain/progress/items/InventoryItem.h"
#include "presentation/home/storage/StorageItemSlot.h"
#include "presentation/home/storage/StorageSubsection.h"
#include "ui/drawables/ScrollingZone.h"

#include <vector>

namespace Tarvok::Emvironments::Base {

class ResourcesSection : public Nimbra::UI::Chain<ResourcesSection, StorageSubsection> {
public:
    static constexpr float LAYOUT_COLUMN_WIDTH = 260.0f;
    static constexpr float LAYOUT_TOP_STEP = 310.0f;
    static constexpr int kColumns = 4;

    explicit ResourcesSection(StorageSection& storageSection)
        : Chain(storageSection) {}
    ~ResourcesSection() override;

    std::string SubsectionName() const override { return "Storage.Resources"; }
    void Appear() override;
    void Desappear(std::function<void()> endAction) override;

    // Positions the sticky titles and the tab title for a scroll of `offsetPoints`.
    void ScrollTo(float offsetPoints);

    Nimbra::UI::ScrollingZoneVertical& scrollingZone() const { return *scrollingZone_; }
    const std::vector<core::Ref<StorageItemSlot>>& tiles() const { return tiles_; }
    GUI::Helpers::TitleLine* boostersTitle() const { return boostersTitle_.Get(); }
    GUI::Helpers::TitleLine& resourcesTitle() const { return *resourcesTitle_; }
    float boostersTop() const { return boostersTop_; }
    float resourcesTop() const { return resourcesTop_; }
    // The content's length, in points.
    float maxScrollPoints() const { return maxScrollPoints_; }

protected:
    void SetUp() override;

private:
    void CreateComponents();
    float DrawItemList(const std::vector<core::Ref<Progress::InventoryItem>>& items, float y);
    core::Ref<GUI::Helpers::TitleLine> CreateStickyTitle(const std::string& key, float top);

    core::Ref<Nimbra::UI::ScrollingZoneVertical> scrollingZone_;
    std::vector<core::Ref<StorageItemSlot>> tiles_;
    core::Ref<GUI::Helpers::TitleLine> boostersTitle_, resourcesTitle_;
    float boostersTop_ = 0.0f, resourcesTop_ = 0.0f, maxScrollPoints_ = 0.0f;
};

} // namespace Tarvok::Emvironments::Base
