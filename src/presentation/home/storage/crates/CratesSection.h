#pragma once
// The storage's crates tab: every crate slot as a card in a sideways strip, the
// picked slot's crate in 3-D in the storage hall under a header with its name, and
// the picked slot's open bar. Opening the tab picks the first slot, or the slot the
// storage was asked to show (the way there after a purchase); each new open bar is
// published once it is on the tab.
#include "framework/observables/ObservableValuePrivate.h"
#include "presentation/home/storage/StorageSubsection.h"

#include <vector>

namespace engine {
class SceneObject;
}
namespace Nimbra::UI {
class ScrollingZoneHorizontal;
}
namespace Tarvok::GUI::Helpers {
class ScrollBarHorizontal;
}
namespace Tarvok::GUI::Scopes {
class ChestModelDefinition;
}
namespace Tarvok::Progress {
class ChestSlot;
}

namespace Tarvok::Emvironments::Base {

class CrateSlotUI;
class CreateTitle;
class CretaOpenBar;

class CratesSection : public Nimbra::UI::Chain<CratesSection, StorageSubsection> {
public:
    using BarValue = Nimbra::Common::ObservableValuePrivate<core::Ref<CretaOpenBar>>;
    static constexpr const char* kModelsFolder = "Prefabs/ChestModels/";
    static constexpr const char* kHolderName = "CratesHolder";
    static constexpr int kChestLayer = 11;
    static constexpr float kFirstCardPoints = 78.0f;
    static constexpr float kCardStepPoints = 313.0f;
    static constexpr float kStripEndPoints = 35.0f;
    static constexpr float kCardPoints = 275.0f;

    explicit CratesSection(StorageSection& storageSection);
    ~CratesSection() override;

    std::string SubsectionName() const override { return "Storage.Crates"; }
    void Select(CrateSlotUI& slotUI);
    // Picks the card of this slot and scrolls the strip until the card is in full
    // view; false when no card shows the slot.
    bool SelectSlot(const Progress::ChestSlot& slot);

    Nimbra::Common::IObservableValueProvider<core::Ref<CretaOpenBar>>& OpenBar() const { return *_openBar; }
    const std::vector<core::Ref<CrateSlotUI>>& SlotsUI() const { return _slots; }
    CrateSlotUI* selectedSlot() const;
    CreateTitle& title() const { return *_title.Get(); }
    Nimbra::UI::ScrollingZoneHorizontal& scrollingZone() const { return *_scrollingZone.Get(); }
    engine::SceneObject* chestsHolder() const;
    GUI::Scopes::ChestModelDefinition* currentDefinition() const;

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateStrip();
    void ShowModel(CrateSlotUI& slotUI);
    void ScrollIntoView(const CrateSlotUI& slotUI);

    core::Weak<engine::SceneObject> _chestsHolder;
    core::Ref<BarValue> _openBar;
    BarValue::Setter _setBar;
    core::Ref<CreateTitle> _title;
    core::Ref<Nimbra::UI::ScrollingZoneHorizontal> _scrollingZone;
    core::Ref<GUI::Helpers::ScrollBarHorizontal> _scrollBar;
    std::vector<core::Ref<CrateSlotUI>> _slots;
    core::Weak<CrateSlotUI> _selectedSlot;
    core::Weak<GUI::Scopes::ChestModelDefinition> _currentDefinition;
};

} // namespace Tarvok::Emvironments::Base
