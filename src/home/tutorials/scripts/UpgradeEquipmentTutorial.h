#pragma once
// Leads the player to upgrade a fitted item once the upgrade gift has been taken and
// an upgrade is affordable: the hangar button, the item's slot (main weapon first),
// its row in the selector and the window's upgrade button. Any upgrade completes it,
// and so does any stored item that has reached level 2 some other way.
#include "engine/scene/SceneObject.h"
#include "home/tutorials/scripts/TutorialFlagScript.h"

namespace Nimbra::Statistic {
class NavigatedToScreen;
class NavigatedToWindow;
} // namespace Nimbra::Statistic
namespace Tarvok::Progress {
class EquipmentUpgraded;
}
namespace Tarvok::Emvironments::Base {
class EquipmentSubSection;
}
namespace Tarvok::GUI::Components {
class EquipmentItemWindow;
class ItemSelector;
} // namespace Tarvok::GUI::Components

namespace Tarvok::GUI::Tutorial {

class UpgradeEquipmentTutorial : public TutorialFlagScript {
public:
    static constexpr Progress::TutorialFlags LINKED_FLAG = Progress::TutorialFlags::EquipmentUpgrade;
    enum class AvailableEquipment {
        MainWeapon = 0,
        AddWeapon = 1,
        Armor = 2,
        None = 3,
        Drones = 4,
        Boosters = 5
    };

    explicit UpgradeEquipmentTutorial(TutorialManager& manager);

    void BindEvents(Progress::GameProgress& gameState) override;
    void UnbindEvents() override;
    void OnScreenView(Nimbra::Statistic::NavigatedToScreen& e);
    void OnWindowView(Nimbra::Statistic::NavigatedToWindow& e);
    AvailableEquipment CheckAvailable() const;
    bool IsActive() const;
    bool CheckComplited();

private:
    // The steps, one a screen or window.
    void MapOpened(Nimbra::Statistic::NavigatedToScreen& e);
    void EquipmentOpened(Emvironments::Base::EquipmentSubSection& equipment);
    void SelectorOpened(Nimbra::Statistic::NavigatedToWindow& e, Components::ItemSelector& selector);
    void ItemOpened(Nimbra::Statistic::NavigatedToWindow& e, Components::EquipmentItemWindow& window);
    void AnyEquipmentUpgraded(Progress::EquipmentUpgraded& e);
};

} // namespace Tarvok::GUI::Tutorial
