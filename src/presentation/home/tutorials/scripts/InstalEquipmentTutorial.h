#pragma once
// Leads the player to fit a secondary weapon, or else an armour, once one lies in
// storage: the hangar button on the map, the slot in the equipment tab, an unfitted
// row of the item selector and the window's fit button. It completes as soon as
// either slot holds something, so a jet that has one fitted completes it at once.
// While the storage holds neither, the equipment tab shows no slots.
#include "presentation/home/tutorials/scripts/HangarGuideScript.h"

namespace Tarvok::Progress {
class ItemEquipment;
}

namespace Tarvok::GUI::Tutorial {

class InstalEquipmentTutorial : public HangarGuideScript {
public:
    static constexpr Progress::TutorialFlags LINKED_FLAG = Progress::TutorialFlags::EquipmentInstall;
    enum class AvailableEquipment { None = 0, Armor = 1, AddWeapon = 2 };

    explicit InstalEquipmentTutorial(TutorialManager& manager);

    void BindEvents(Progress::GameProgress& gameState) override;
    AvailableEquipment CheckAvailable() const;

private:
    void MapOpened(Nimbra::Statistic::NavigatedToScreen& e) override;
    void EquipmentOpened(Nimbra::Statistic::NavigatedToScreen& e,
                         Emvironments::Base::EquipmentSubSection& equipment) override;
    void SelectorOpened(Nimbra::Statistic::NavigatedToWindow& e, Components::ItemSelector& selector) override;
    void ItemOpened(Nimbra::Statistic::NavigatedToWindow& e,
                    Components::EquipmentItemWindow& window) override;
    void EquipmentProcess(Progress::ItemEquipment* fitted);
};

} // namespace Tarvok::GUI::Tutorial
