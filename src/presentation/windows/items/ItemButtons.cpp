/*
 * Connects the two green equipment buttons to the progress state. Each button keeps the item it
 * was given, and its tap handler passes that item to EquipmentUpgrade together with the current
 * game state. The handlers change nothing on screen themselves: the upgrade button redraws from
 * its availability and level bindings, and the reforge button has no bindings of its own.
 */
#include "presentation/windows/items/ItemButtons.h"

#include "core/Deferred.h"
#include "domain/progress/equipment/EquipmentUpgrade.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

UpgradeButton::UpgradeButton(core::Ref<ItemEquipment> item)
    : LabelButton(ButtonStyles::GreenButton, 36.0f, "button.upgrade", true)
    , _item(std::move(item)) {}

UpgradeButton::~UpgradeButton() = default;

Helpers::IconedLabel& UpgradeButton::priceLabel() const { return *_priceLabel; }

void UpgradeButton::SetUp() {
    LabelButton::SetUp();
    Width(485.0f).Height(174.0f).SetName("UpgradeButton");
    // Price and caption share the 174-high button: the price starts at 40 and the caption is
    // pushed down to 122 to leave room for it.
    SetFontSize(42.0f, 0.0f);
    label().Top(122.0f);
    SetAction(core::Weakly(this, [](UpgradeButton& self) { self.UpgradeAction(); }), false);
    _priceLabel = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(45), UI::TextAlign::center,
                                                UI::TextVAlign::top);
    _priceLabel->Style("width:100%;top:40;center:-22;z-index:5;").SetName("_priceLabel").AppendTo(*this);
    availability_ = core::Make<UpgradeAvailability>(_item, Progress::Game::State());
    BindWhileAlive(*this, availability_->IsUpgradeAvailable(),
                   [this](bool value) { AvailableChanged(value); });
    // LevelChanged writes into _priceLabel, so the label has to be created before this binding.
    BindWhileAlive(*this, _item->LevelObservable(), [this](int level) { LevelChanged(level); });
}

void UpgradeButton::AvailableChanged(bool available) { SetActive(available, false); }

// The price is looked up from the reported level. A cost of 250, for example, gives the text
// "<icon> 250", with the star sprite standing for the tag.
void UpgradeButton::LevelChanged(int level) {
    _priceLabel->SetIconedText("<icon> " + std::to_string(ItemEquipment::GetUpgaradeCost(level)),
                               UI::Atlas::Sprite("main", "icon.star"), Points(5), Points(20));
}

void UpgradeButton::UpgradeAction() { EquipmentUpgrade::TryUpdate(*_item, Progress::Game::State()); }

ReforgeButton::ReforgeButton(core::Ref<ItemEquipment> item)
    : LabelButton(ButtonStyles::GreenButton, 36.0f, "button.reforge", true)
    , _item(std::move(item)) {}

void ReforgeButton::SetUp() {
    LabelButton::SetUp();
    Width(485.0f).Height(174.0f).SetName("ReforgeButton");
    SetAction(core::Weakly(this, [](ReforgeButton& self) { self.ReforgeAction(); }), false);
}

// The predicate lets TryReforge ask whether a candidate item is currently fitted. Game state and
// fitting are fetched on each tap, not kept in the button.
void ReforgeButton::ReforgeAction() {
    GameProgress& progress = Progress::Game::State();
    const Fitting& fitting = progress.Inventory().Fitting();
    EquipmentUpgrade::TryReforge(
        *_item, progress, [&fitting](const ItemEquipment& candidate) { return fitting.IsFitted(candidate); });
}

} // namespace Tarvok::GUI::Components
