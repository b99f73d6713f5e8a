#pragma once
// Leads the player to fit a secondary weapon, or else an armour, once one lies in
// storage: the hangar button on the map, the slot in the equipment tab, an unfitted
// row of the item selector and the window's fit button. It completes as soon as
// either slot holds something, so a jet that has one fitted completes it at once.
// While the storage holds neither, the equipment tab shows no slots.
#include "engine/scene/SceneObject.h"
#include "home/tutorials/scripts/TutorialFlagScript.h"

namespace Nimbra::Statistic {
class NavigatedToScreen;
class NavigatedToWindow;
} // namespace Nimbra::Statistic
namespace Tarvok::Progress {
class ItemEquipment;
}
namespace Tarvok::Emvironments::Base {
class EquipmentSubSection;
}
namespace Tarvok::GUI::Components {
class EquipmentItemWindow;
class ItemSelector;
} // namespace Tarvok::GUI::Components

namespace Tarvok::GUI::Tutorial {

class InstalEquipmentTutorial : public TutorialFlagScript {
public:
    static constexpr Progress::TutorialFlags LINKED_FLAG = Progress::TutorialFlags::EquipmentInstall;
    enum class AvailableEquipment { None = 0, Armor = 1, AddWeapon = 2 };

    explicit InstalEquipmentTutorial(TutorialManager& manager);

    void BindEvents(Progress::GameProgress& gameState) override;
    void UnbindEvents() override;
    void OnScreenView(Nimbra::Statistic::NavigatedToScreen& e);
    void OnWindowView(Nimbra::Statistic::NavigatedToWindow& e);
    AvailableEquipment CheckAvailable() const;

private:
    // The steps, one a screen or window.
    void MapOpened(Nimbra::Statistic::NavigatedToScreen& e);
    void EquipmentOpened(Nimbra::Statistic::NavigatedToScreen& e,
                         Emvironments::Base::EquipmentSubSection& equipment);
    void SelectorOpened(Nimbra::Statistic::NavigatedToWindow& e, Components::ItemSelector& selector);
    void ItemOpened(Nimbra::Statistic::NavigatedToWindow& e, Components::EquipmentItemWindow& window);
    void EquipmentProcess(Progress::ItemEquipment* fitted);
};

} // namespace Tarvok::GUI::Tutorial
