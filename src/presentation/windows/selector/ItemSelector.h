#pragma once
// The full-screen list from which the player picks an item for a slot. Whoever opens
// it gives a title, a source of items and rows, and the filters and sorters the list
// passes through, in order; one row per remaining item, 254 points apart in a
// scrolling zone. The back button and the device back key close it.
//   New<ItemSelector>("hangar.equipment.boosters", source, processors)->Appear();
#include "framework/statistic/NavigationEvents.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/windows/selector/IItemsSource.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <memory>
#include <string>
#include <vector>

namespace Nimbra::Environments {
class Environment;
}

namespace Tarvok::GUI::Components {

class BottomBackButton;
class SelectorItem;

class ItemSelector : public Nimbra::UI::QuadApi<ItemSelector>, public Nimbra::Statistic::IWindowView {
public:
    static constexpr int kDepth = 550;
    static constexpr float kRowStepPoints = 254.0f;
    static constexpr float kFirstRowTopPoints = 8.0f;

    using Processors = std::vector<std::shared_ptr<IItemsListProcessor>>;

    ItemSelector(std::string localStringID, std::shared_ptr<IItemsSource> source, Processors processors = {});
    ~ItemSelector() override;

    void Appear();
    // Removes every row and builds the list again from the source.
    void BoostersListChanged();
    void Close() { Remove(); }
    std::string Name() const override { return "ItemSelector"; }

    const std::vector<core::Ref<SelectorItem>>& Items() const { return _items; }
    Nimbra::UI::ScrollingZoneVertical& scrollingZone() const { return *_scrollingZone; }
    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }
    BottomBackButton& backButton() const { return *_backButton; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateItems();

    std::string titleLocalStringID;
    std::shared_ptr<IItemsSource> _source;
    Processors _processors;
    std::vector<core::Ref<SelectorItem>> _items;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> _scrollingZone;
    core::Ref<Nimbra::UI::TexturedRect> _background, _bottomLine;
    core::Ref<Nimbra::UI::Label> _titleLabel;
    core::Ref<BottomBackButton> _backButton;
    core::Weak<Nimbra::Environments::Environment> escapeOwner_;
    uint64_t escapeId_ = 0;
};

} // namespace Tarvok::GUI::Components
