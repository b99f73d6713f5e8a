/*
 * Builds the tile's stars and level plate once and then lets the item's observables fill them in.
 * The tier and level reach the widgets only through the two bindings made in SetUp, so no other
 * method here refreshes them. Taps go through the base tile's handler, which is wrapped so that
 * the caller gets the item itself.
 */
#include "presentation/home/storage/EquipmentItemSlot.h"

#include "core/Deferred.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

// The base is initialised before the member, so the base gets a copy of the reference and only
// then is the parameter moved into equipment_.
EquipmentItemSlot::EquipmentItemSlot(core::Ref<Progress::ItemEquipment> equipment)
    : Chain(equipment)
    , equipment_(std::move(equipment)) {}

EquipmentItemSlot::~EquipmentItemSlot() = default;

void EquipmentItemSlot::SetUp() {
    Chain::SetUp();
    // The stars and the label are created before the bindings below, because the callbacks
    // dereference both without a check.
    tierStars_ = UI::New<GUI::Helpers::TireStars>(GUI::Helpers::TireStarsAlign::Right, 1.0f);
    tierStars_->Top(44).Right(11).ZIndex(11).AppendTo(*this);
    auto& plate = UI::New<UI::TexturedRect>()
                      ->SetSprite(UI::Atlas::Sprite("main", "storage.slot.level.back"))
                      .Style("right:1;bottom:1;z-index:7;")
                      .SetName("_levelBack")
                      .AppendTo(*this);
    levelLabel_ = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(25.0f, UI::UnitType::points),
                                     UI::TextAlign::right, UI::TextVAlign::top)
                      ->Style("width:100%;height:100%;top:7;right:12;")
                      .SetColor(kLevelColor)
                      .SetName("_levelLabel")
                      .AppendTo(plate)
                      .Ref();
    // Bound to the tile: both bindings go with it.
    GUI::BindWhileAlive<Progress::ItemTier>(
        *this, equipment_->TierObservable(),
        core::Weakly(this, [](EquipmentItemSlot& self, Progress::ItemTier tier) {
            // The tier's numeric value is used directly as the star count.
            self.tierStars_->SetTireStars(static_cast<int>(tier));
        }));
    GUI::BindWhileAlive<int>(*this, equipment_->LevelObservable(),
                             core::Weakly(this, [](EquipmentItemSlot& self, int level) {
                                 self.levelLabel_->SetFormatedTextByID("hangar.slot.level", nullptr, {level});
                             }));
}

// The wrapper holds the tile weakly and looks up the item at the tap, so the action need not keep
// either. An empty action still installs a handler, and that handler does nothing.
void EquipmentItemSlot::SetTapAction(std::function<void(Progress::ItemEquipment&)> action) {
    StorageItemSlot::SetTapAction(core::Weakly(this, [action = std::move(action)](EquipmentItemSlot& self) {
        if (action) action(*self.equipment_);
    }));
}

} // namespace Tarvok::Emvironments::Base
