#pragma once
// The hangar's first tab, where the player fits the active jet: the equipment scene
// shows the jet and its drones, and over it sit the seven slots of the fitting, the
// two weapons and the armour across the top, the drone bays and the boosters in two
// panels at the bottom. A slot's tap opens the item selector for that slot.
#include "presentation/home/hangar/HangarScopedSubSection.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <vector>

namespace Tarvok::GUI::Components {
class ArmorSlotUI;
class ItemSlotUI;
class WeaponSlotUI;
} // namespace Tarvok::GUI::Components

namespace Tarvok::Emvironments::Base {

class EquipmentSubSection : public HangarScopedSubSection {
public:
    static constexpr const char* kScopePath = "RenderScopes/Hangar/Equipment/EquipmentScene";

    EquipmentSubSection();
    ~EquipmentSubSection() override;

    std::string SubsectionName() const override { return "Hanger.Equipment"; }

    // Only the slots and their two panels; the scene, title and tabs stay.
    void HideSlots();
    void ShowSlots();

    const std::vector<core::Ref<GUI::Components::ItemSlotUI>>& Slots() const { return slots_; }
    GUI::Components::WeaponSlotUI* SlotMainWeapon = nullptr;
    GUI::Components::WeaponSlotUI* SlotAddWeapon = nullptr;
    GUI::Components::ArmorSlotUI* SlotArmor = nullptr;
    Nimbra::UI::Panel& droneCanvas() const { return *droneCanvas_; }
    Nimbra::UI::Panel& boostersCanvas() const { return *boostersCanvas_; }

protected:
    void SetUp() override;

private:
    template <class T, class... A>
    T& AddSlot(Nimbra::UI::Element& parent, const char* style, A&&... args);
    core::Ref<Nimbra::UI::Panel> CreateCanvas(const char* name, const char* style, const char* labelName,
                                              const char* titleID, core::Ref<Nimbra::UI::Label>& label);

    std::vector<core::Ref<GUI::Components::ItemSlotUI>> slots_;
    core::Ref<Nimbra::UI::Panel> droneCanvas_, boostersCanvas_;
    core::Ref<Nimbra::UI::Label> droneLabel_, boostersLabel_;
};

} // namespace Tarvok::Emvironments::Base
