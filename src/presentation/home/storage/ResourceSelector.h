#pragma once
// The reactor's full-screen list of reactable resources, three to a row, optionally
// only those of one rarity. A tap hands the resource to the caller and closes the
// list; the back key closes it without a choice. Any choice in any such list is
// announced through OnResourcesSelected.
#include "core/Signal.h"
#include "domain/progress/items/StackItems.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "ui/drawables/ScrollingZone.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvok::Emvironments::Base {

class StorageItemSlot;

class ResourceSelector : public GUI::Components::SceneOverridedWindow {
public:
    static constexpr float kColumnPoints = 335.0f;
    static constexpr int kColumns = 3;

    // A rarity of 0 lists every reactable resource.
    ResourceSelector(std::string titleLocalString, Progress::ItemRarity rarityFilter,
                     std::function<void(Progress::ItemResourse&)> selectCallback);
    ~ResourceSelector() override;

    std::string WindowsName() const override { return "ResourceSelector"; }
    void Select(Progress::ItemResourse& item);

    static core::Signal<>& OnResourcesSelected();

    const std::vector<core::Ref<StorageItemSlot>>& tiles() const { return tiles_; }
    Nimbra::UI::ScrollingZoneVertical& scrollingZone() const { return *scrollingZone_; }

protected:
    void SetUp() override;

private:
    std::string title_;
    Progress::ItemRarity rarity_;
    std::function<void(Progress::ItemResourse&)> selectCallback_;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> scrollingZone_;
    std::vector<core::Ref<StorageItemSlot>> tiles_;
};

} // namespace Tarvok::Emvironments::Base
