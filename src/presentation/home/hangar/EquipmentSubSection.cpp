/*
 * Lays the fitting's slots and their two titled panels over the equipment scene and passes the
 * active ship slot on to the scene's studio. SetUp builds it all through AddSlot and CreateCanvas,
 * then binds to the active slot. Slots enter slots_ through AddSlot, and HideSlots and ShowSlots
 * walk that list. Both also use the two panels directly, so SetUp must have run before either is
 * called.
 */
#include "presentation/home/hangar/EquipmentSubSection.h"

#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/scene/SceneObject.h"
#include "presentation/home/hangar/JetsStudioDescripter.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/slots/BoosterSlotUI.h"
#include "presentation/windows/slots/EquipmentSlotUI.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using namespace GUI::Components;
using Progress::FittingSlotID;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

EquipmentSubSection::EquipmentSubSection()
    : HangarScopedSubSection(kScopePath) {}

// Defined here, where the slot classes are complete; the header only declares them, yet destroying
// slots_ lets go of references to them.
EquipmentSubSection::~EquipmentSubSection() = default;

// The returned reference stays good for as long as slots_ holds the slot: growth of the vector
// moves the references, not the slots themselves. The slot type's constructor arguments follow the
// style.
template <class T, class... A>
T& EquipmentSubSection::AddSlot(UI::Element& parent, const char* style, A&&... args) {
    core::Ref<T> slot = UI::New<T>(std::forward<A>(args)...);
    slot->Style(style).AppendTo(parent);
    slots_.push_back(slot);
    return *slot;
}

// Returns the panel and hands its title back through label, so the caller can keep both. The title
// is given as a text id, not as the words to show.
core::Ref<UI::Panel> EquipmentSubSection::CreateCanvas(const char* name, const char* style,
                                                       const char* labelName, const char* titleID,
                                                       core::Ref<UI::Label>& label) {
    core::Ref<UI::Panel> canvas = UI::New<UI::Panel>(Points(11));
    canvas->SetSprite(UI::Atlas::Get("main")["hangar.slot.bottom.back"], UI::Unit(11))
        .SetName(name)
        .Style(style)
        .AppendTo(Container());
    label =
        UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(32), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:8;center:0;width:100%;")
            .SetName(labelName)
            .AppendTo(*canvas)
            .Ref();
    label->SetTextByID(titleID);
    return canvas;
}

void EquipmentSubSection::SetUp() {
    HangarScopedSubSection::SetUp();
    SetName("EquipmentSubSection");
    // SlotMainWeapon, SlotAddWeapon and SlotArmor are plain pointers into slots_, which does the
    // owning.
    SlotMainWeapon = &AddSlot<WeaponSlotUI>(Container(), "top:70;left:25;", FittingSlotID::MainGun,
                                            "hangar.slot.type.mainweapon");
    SlotAddWeapon = &AddSlot<WeaponSlotUI>(Container(), "top:70;left:460;", FittingSlotID::SecondaryGun,
                                           "hangar.slot.type.secondaryweapon");
    SlotArmor = &AddSlot<ArmorSlotUI>(Container(), "top:70;right:20;", FittingSlotID::Armor);

    // The two panels mirror each other: centres 287 to either side and widths of 554 leave a gap
    // of 2 * 287 - 554 = 20 between them.
    droneCanvas_ = CreateCanvas("_droneCanvas", "center:-287;bottom:255;width:554;height:291;", "_droneLabel",
                                "hangar.equipment.drones", droneLabel_);
    // Drone slots are placed within their panel, so their offsets count from its edges and they
    // move along with it.
    AddSlot<DroneSlotUI>(*droneCanvas_, "bottom:12;left:13;", FittingSlotID::Drone_1);
    AddSlot<DroneSlotUI>(*droneCanvas_, "bottom:12;right:13;", FittingSlotID::Drone_2);

    boostersCanvas_ = CreateCanvas("_boostersCanvas", "center:287;bottom:255;width:554;height:291;",
                                   "_boostersLabel", "hangar.equipment.boosters", boostersLabel_);
    AddSlot<BoosterSlotUI>(*boostersCanvas_, "bottom:12;left:13;", 1, 2);
    AddSlot<BoosterSlotUI>(*boostersCanvas_, "bottom:12;right:13;", 2, 1);

    // The callback captures a plain this, so the binding must not outlive the section, which is
    // why the section is passed as its owner. With no studio or no active slot the change is
    // passed over.
    GUI::BindWhileAlive<core::Ref<Progress::ShipSlot>>(*this, Progress::Game::State().Hangar().ActiveSlot(),
                                                       [this](const core::Ref<Progress::ShipSlot>& slot) {
                                                           if (JetsStudioDescripter* studio = Studio();
                                                               studio && slot)
                                                               studio->Select(*slot);
                                                       });
}

// The weapon and armour slots sit straight in the container, so hiding the panels alone would
// leave them on view. Slots inside the panels are hidden along with them, and ShowSlots has to
// undo both.
void EquipmentSubSection::HideSlots() {
    for (const auto& slot : slots_)
        slot->Hide();
    droneCanvas_->Hide();
    boostersCanvas_->Hide();
}

void EquipmentSubSection::ShowSlots() {
    for (const auto& slot : slots_)
        slot->Show();
    droneCanvas_->Show();
    boostersCanvas_->Show();
}

} // namespace Tarvok::Emvironments::Base
