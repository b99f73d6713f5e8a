/*
 * Provides the two green buttons that act on one piece of equipment: one upgrades it for stars,
 * the other reforges it. Each wires its own press action in SetUp and hands the work to
 * EquipmentUpgrade together with the player's progress. The upgrade button also watches the item,
 * so its price and active state follow changes without help from the window that holds it.
 */
#include "gui/windows/items/ItemButtons.h"

#include "core/Deferred.h"
#include "gui/kit/buttons/ButtonStyles.h"
#include "gui/kit/labels/IconedLabel.h"
#include "gui/kit/params/Bindings.h"
#include "gui/kit/params/UIParams.h"
#include "progress/equipment/EquipmentUpgrade.h"
#include "progress/equipment/UpgradeAvailability.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

UpgradeButton::UpgradeButton(core::Ref<ItemEquipment> item)
    : LabelButton(ButtonStyles::GreenButton, 36.0f, "button.upgrade", true)
    , item_(std::move(item)) {}

UpgradeButton::~UpgradeButton() = default;

Helpers::IconedLabel& UpgradeButton::priceLabel() const { return *priceLabel_; }

void UpgradeButton::SetUp() {
    LabelButton::SetUp();
    // The older equipment window passes only a position for this button, so the size has to come
    // from here.
    Width(485.0f).Height(174.0f).SetName("UpgradeButton");
    SetFontSize(42.0f, 0.0f);
    label().Top(122.0f);
    SetAction(core::Weakly(this, [](UpgradeButton& self) { self.UpgradeAction(); }), false);
    priceLabel_ = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(45), UI::TextAlign::center,
                                                UI::TextVAlign::top);
    priceLabel_->Style("width:100%;top:40;center:-22;z-index:5;").SetName("_priceLabel").AppendTo(*this);
    // The button has its own availability object and keeps it in a member, since the binding below
    // listens to it.
    availability_ = core::Make<UpgradeAvailability>(item_, Progress::Game::State());
    BindWhileAlive(*this, availability_->IsUpgradeAvailable(),
                   [this](bool value) { SetActive(value, false); });
    // The price is worked out from the item's current level on each notice, so it moves on after
    // an upgrade. priceLabel_ must exist before this binding, as the callback writes to it.
    BindWhileAlive(*this, item_->LevelObservable(), [this](int level) {
        priceLabel_->SetIconedText("<icon> " + std::to_string(EquipmentUpgrade::StarsCost(level)),
                                   UI::Atlas::Sprite("main", "icon.star"), Points(5), Points(20));
    });
}

void UpgradeButton::UpgradeAction() { EquipmentUpgrade::TryUpdate(*item_, Progress::Game::State()); }

ReforgeButton::ReforgeButton(core::Ref<ItemEquipment> item)
    : LabelButton(ButtonStyles::GreenButton, 36.0f, "button.reforge", true)
    , item_(std::move(item)) {}

void ReforgeButton::SetUp() {
    LabelButton::SetUp();
    Width(485.0f).Height(174.0f).SetName("ReforgeButton");
    SetAction(core::Weakly(this, [](ReforgeButton& self) { self.ReforgeAction(); }), false);
}

// The predicate lets TryReforge ask whether a candidate item is currently fitted. It reads the
// live fitting, not a copy taken when the window opened.
void ReforgeButton::ReforgeAction() {
    GameProgress& progress = Progress::Game::State();
    const Fitting& fitting = progress.Inventory().Fitting();
    EquipmentUpgrade::TryReforge(
        *item_, progress, [&fitting](const ItemEquipment& candidate) { return fitting.IsFitted(candidate); });
}

} // namespace Tarvok::GUI::Components
