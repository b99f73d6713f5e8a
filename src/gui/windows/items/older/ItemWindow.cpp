/*
 * Builds the older full-screen item windows for equipment and boosters. ItemWindow::SetUp makes
 * the shared frame and queues CreateSpecificElement, which calls the derived class's factories for
 * the two panels and then lets it fill the second title. The derived SetUp adds its own buttons
 * and binds them to the fitting slot in the meantime. Button presses only write to the fitting;
 * the slot binding then brings the button into line with what is fitted.
 */
#include "gui/windows/items/older/ItemWindow.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "gui/kit/buttons/ButtonStyles.h"
#include "gui/kit/params/Bindings.h"
#include "gui/kit/params/UIParams.h"
#include "progress/equipment/UpgradeAvailability.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;
using Nimbra::Common::Localization;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }
constexpr int kDepth = 600;
} // namespace

ItemWindow::~ItemWindow() = default;

// Derived classes call this first and then add their own parts. The label for the second title is
// made here, so it is ready when ProcessTitle is called from the queued step.
void ItemWindow::SetUp() {
    SceneOverridedWindow::SetUp();
    SetName("ItemWindow");
    ZIndex(kDepth);
    titleLabel().SetText("█ " + Localization::GetString("item.info"));
    secondTitleBack_ =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("main", "window.title.back"), UI::SpriteSetMode::textureAndSize)
            .Style("width:100%;height:322;center:0;top:280;z-index:3;")
            .SetName("_secondTitleBack")
            .AppendTo(*this)
            .Ref();
    secondTitleLabel_ = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(40), UI::TextAlign::center,
                                                      UI::TextVAlign::top);
    secondTitleLabel_->Style("width:100%;top:121;center:0;")
        .SetName("secondTitleLabel")
        .AppendTo(*secondTitleBack_);
    hLine_ = UI::New<UI::TexturedRect>()
                 ->SetSprite(UI::Atlas::Sprite("main", "window.h.line"), UI::SpriteSetMode::textureOnly)
                 .Style("center:0;bottom:350;width:1170;height:10;")
                 .SetName("horizontal line")
                 .AppendTo(*this)
                 .Ref();
    // The panels need the finished window of the kind: they come on the next frame.
    Nimbra::FApplication::BeforeUpdate().Add(
        core::Weakly(this, [](ItemWindow& self) { self.CreateSpecificElement(); }), "ItemWindow.cnst");
}

// Runs from the queue and not from SetUp, so itemBlock() and characteristicsBlock() return null
// until then. The concrete types of the panels come from the virtual factories; their position is
// set here for both kinds of window.
void ItemWindow::CreateSpecificElement() {
    itemBlock_ = CreateInfoBlock();
    itemBlock_->Style("top:550;center:0;z-index:5;").AppendTo(*this);
    characteristicsBlock_ = CreateCharBlock();
    characteristicsBlock_->Style("top:823;center:0;z-index:5;").AppendTo(*this);
    ProcessTitle(*secondTitleLabel_);
}

void EquipmentWindow::SetUp() {
    ItemWindow::SetUp();
    // The resources and the craft materials occupy the same place, and so do the upgrade and
    // reforge buttons. ChangaReforgeAvailable decides which of each pair is seen.
    necesResources_ = UI::New<NewNecesResourcesBlock>(equipment_, true);
    necesResources_->Style("top:1533;center:0;z-index:5;").AppendTo(*this);
    craftReciept_ = UI::New<NewCraftRecieptBlock>(equipment_, true);
    craftReciept_->Style("top:1533;center:0;z-index:5;").AppendTo(*this);
    installDisarmButton_ = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.disarm", true);
    installDisarmButton_->Style("width:485;height:174;center:-234;bottom:422;")
        .SetName("disarmButton")
        .AppendTo(*this);
    installDisarmButton_->Appear();
    upgradeButton_ = UI::New<UpgradeButton>(equipment_);
    upgradeButton_->Style("center:234;bottom:422;").AppendTo(*this);
    reforgeButton_ = UI::New<ReforgeButton>(equipment_);
    reforgeButton_->Style("center:234;bottom:422;").AppendTo(*this);
    // The object is held by the window because the next two bindings listen to it. They follow the
    // creation of the buttons and blocks, which the callbacks use.
    availability_ = core::Make<UpgradeAvailability>(equipment_, Progress::Game::State());
    BindWhileAlive(*this, availability_->IsUpgradeAvailable(),
                   [this](bool value) { upgradeButton_->SetActive(value, false); });
    BindWhileAlive(*this, availability_->IsReberthAvailable(),
                   [this](bool value) { ChangaReforgeAvailable(value); });
    BindWhileAlive(*this, TheFitting().EquipmentObservable(slot_),
                   [this](const core::Ref<ItemEquipment>& fitted) { ChangeSlotEquipment(fitted.Get()); });
}

// Swaps the upgrade pair (button and resources) for the reforge pair (button and materials), or
// back.
void EquipmentWindow::ChangaReforgeAvailable(bool available) {
    if (available) {
        upgradeButton_->Desappear();
        reforgeButton_->Appear();
        necesResources_->Hide();
        craftReciept_->Show();
        // Readiness is asked only after the list has been built, and the reforge button is enabled
        // or disabled by the answer. The other branch clears the list when it hides the block.
        craftReciept_->BuildList();
        reforgeButton_->SetActive(craftReciept_->RecieptIsReady(), false);
    } else {
        upgradeButton_->Appear();
        reforgeButton_->Desappear();
        necesResources_->Show();
        craftReciept_->Hide();
        craftReciept_->ClearList();
    }
}

// Three cases: a fitted main weapon hides the button, since it may not be taken out; other fitted
// equipment offers removal; anything else offers equipping. With item A in the slot and this
// window showing B, the button equips B in A's place. An empty slot gives null and also ends in
// the last case.
void EquipmentWindow::ChangeSlotEquipment(ItemEquipment* fitted) {
    if (fitted == equipment_.Get() && equipment_->Category() == EquipmentCategory::MainWeapon) {
        installDisarmButton_->Hide();
    } else if (fitted == equipment_.Get()) {
        installDisarmButton_->SetLabelText("button.disarm", true);
        installDisarmButton_->SetAction(core::Weakly(this, [](EquipmentWindow& self) { self.RemoveItem(); }),
                                        false);
    } else {
        installDisarmButton_->SetLabelText("button.equip", true);
        installDisarmButton_->SetAction(core::Weakly(this, [](EquipmentWindow& self) { self.EquipItem(); }),
                                        false);
    }
}

void EquipmentWindow::EquipItem() { TheFitting().SetEquipment(slot_, equipment_); }
void EquipmentWindow::RemoveItem() { TheFitting().SetEquipment(slot_, nullptr); }

// Titles the strip after the slot's category, not after the item. The category's number picks the
// text and its name picks the sprite: number 4 gives the key "hangar.selector.title.4" and the
// sprite "slot.icon.Booster".
void EquipmentWindow::ProcessTitle(Helpers::IconedLabel& label) {
    const EquipmentCategory category = Fitting::CategoryOf(slot_);
    const std::string text = "<icon>" + Localization::GetString("hangar.selector.title." +
                                                                std::to_string(static_cast<int>(category)));
    // Indexed by the numeric value of EquipmentCategory, so the names must stay in the order of
    // that enum, and a new category needs an entry here as well.
    static const char* const kCategoryNames[] = {"Unknown", "MainWeapon", "SecondaryWeapon",
                                                 "Armor",   "Booster",    "DroneBay"};
    const std::string sprite = std::string("slot.icon.") + kCategoryNames[static_cast<int>(category)];
    const UI::Atlas& home = UI::Atlas::Get("home");
    // Without a sprite the title still appears: the text loses its leading six-character "<icon>"
    // marker, so the player does not see it, and the gap is logged.
    if (home.ContainsSprite(sprite)) {
        label.SetIconedText(text, home[sprite], Points(2));
    } else {
        core::Log::Warning("Missing sprite " + sprite);
        label.SetText(text.substr(std::string("<icon>").size()));
    }
}

core::Ref<ItemInfoBlock> EquipmentWindow::CreateInfoBlock() {
    return UI::New<EquipmentInfoBlock>(slot_, equipment_);
}

// The same stat panel as in the newer window, switched to the older layout by its second argument.
core::Ref<NewCharacteristicsBlock> EquipmentWindow::CreateCharBlock() {
    return UI::New<NewEquipmentCharacteristicBlock>(equipment_, CharacteristicsLayout::Older());
}

void old_BoosterWindow::SetUp() {
    ItemWindow::SetUp();
    installDisarmButton_ =
        UI::New<LabelButton>(ButtonStyles::LightBlueButton, 40.0f, "button.deactivate", true);
    installDisarmButton_->Style("width:485;height:174;center:0;bottom:422;")
        .SetName("disarmButton")
        .AppendTo(*this);
    installDisarmButton_->Appear();
    // Made after the button, because the callback changes it. The button has a label from its
    // creation, but its action is set in that callback.
    BindWhileAlive(*this, TheFitting().BoosterObservable(slot_),
                   [this](const core::Ref<ItemBooster>& fitted) { ChangeSlotEquipment(fitted.Get()); });
}

// Decides between three states: countdown for a fitted booster that may not be removed, deactivate
// for a fitted one that may, activate for an empty slot or another booster. The match is by Uid,
// so two objects standing for the same booster compare equal.
void old_BoosterWindow::ChangeSlotEquipment(ItemBooster* fitted) {
    if (fitted && fitted->Uid() == booster_->Uid()) {
        if (!booster_->IsUnmontable()) {
            // A repeated notice would otherwise leave the former timer under the new one.
            if (boosterTimer_) boosterTimer_->Remove();
            boosterTimer_ = UI::New<Helpers::ExpireTimer>(
                true, std::nullopt, Helpers::TimerStringType::numbersOnly, 1.5f, 4.0f, 0.0f);
            boosterTimer_->Style("width:500;height:100;center:0;bottom:500;")
                .SetName("Deactivate Timer")
                .AppendTo(*this);
            boosterTimer_->TextSetting(Points(60), UI::TextAlign::center, UI::TextVAlign::middle);
            boosterTimer_->StartTimer(booster_->ExpierTime);
            // The window closes itself when the timer stops, as its booster's time is then over.
            boosterTimer_->onTimerStopping.Connect(
                core::Weakly(this, [](old_BoosterWindow& self) { self.Close(); }));
            boosterTimer_->Appear();
            // The timer lies at 500 to 600 from the bottom, across the button's 422 to 596, so the
            // button gives way.
            installDisarmButton_->Hide();
            return;
        }
        installDisarmButton_->SetLabelText("button.deactivate", true);
        installDisarmButton_->SetAction(
            core::Weakly(this, [](old_BoosterWindow& self) { self.DeactivateBooster(); }), false);
        return;
    }
    installDisarmButton_->SetLabelText("button.activate", true);
    installDisarmButton_->SetAction(
        core::Weakly(this, [](old_BoosterWindow& self) { self.ActivateBooster(); }), false);
}

void old_BoosterWindow::ActivateBooster() { TheFitting().SetBooster(slot_, booster_); }
void old_BoosterWindow::DeactivateBooster() { TheFitting().SetBooster(slot_, nullptr); }

// A booster slot has one fixed category, so text and sprite are named directly. The 4 matches the
// place of "Booster" in the category names used for equipment.
void old_BoosterWindow::ProcessTitle(Helpers::IconedLabel& label) {
    label.SetIconedText("<icon>" + Localization::GetString("hangar.selector.title.4"),
                        UI::Atlas::Sprite("home", "slot.icon.Booster"), Points(2));
}

core::Ref<ItemInfoBlock> old_BoosterWindow::CreateInfoBlock() { return UI::New<BoosterInfoBlock>(booster_); }

core::Ref<NewCharacteristicsBlock> old_BoosterWindow::CreateCharBlock() {
    auto block = UI::New<NewBoosterCharacteristicBlock>(booster_, CharacteristicsLayout::Older());
    // The height is set here because the shared placing code gives only top, centre and depth.
    block->Style("height:500;");
    return block;
}

} // namespace Tarvok::GUI::Components
