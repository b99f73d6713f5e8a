#pragma once
// Leads the player to upgrade a fitted item once the upgrade gift has been taken and
// an upgrade is affordable: the hangar button, the item's slot (main weapon first),
// its row in the selector and the window's upgrade button. Any upgrade completes it,
// and so does any stored item that has reached level 2 some other way.
#include "presentation/home/tutorials/scripts/HangarGuideScript.h"

namespace Tarvok::Progress {
class EquipmentUpgraded;
}

namespace Tarvok::GUI::Tutorial {

class UpgradeEquipmentTutorial : public HangarGuideScript {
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
    AvailableEquipment CheckAvailable() const;
    bool IsActive() const;
    bool CheckComplited();

private:
    bool Guiding() const override { return IsActive(); }
    void MapOpened(Nimbra::Statistic::NavigatedToScreen& e) override;
    void EquipmentOpened(Nimbra::Statistic::NavigatedToScreen& e,
                         Emvironments::Base::EquipmentSubSection& equipment) override;
    void SelectorOpened(Nimbra::Statistic::NavigatedToWindow& e, Components::ItemSelector& selector) override;
    void ItemOpened(Nimbra::Statistic::NavigatedToWindow& e,
                    Components::EquipmentItemWindow& window) override;
    void AnyEquipmentUpgraded(Progress::EquipmentUpgraded& e);
};

} // namespace Tarvok::GUI::Tutorial
