/*
 * Builds the card shared by the advert and bought-crates slots, and handles its tap and selection.
 * Create picks the card class from the slot's runtime type. SetUp assembles the border, picture,
 * hint, shadow and tap controller, and the derived cards then add their own parts to the content
 * holder. The owner supplies the tap action, while Select and Deselect are separate calls that
 * fade the bright border.
 */
#include "presentation/home/storage/crates/CrateSlotUI.h"

#include "domain/progress/economy/ChestSlot.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/home/storage/crates/AdsChestSlot.h"
#include "presentation/home/storage/crates/BuyableChestSlot.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/windows/rewards/CrateSlotContent.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

namespace {
UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

core::Ref<CrateSlotUI> CrateSlotUI::Create(Progress::ChestSlot& slot) {
    if (auto* ads = dynamic_cast<Progress::AdsIntervalSlot*>(&slot)) return UI::New<AdsChestSlot>(*ads);
    if (auto* buyable = dynamic_cast<Progress::BuyableSlot*>(&slot))
        return UI::New<BuyableChestSlot>(*buyable);
    // A slot of another type gets no card, so the caller must check for null.
    return nullptr;
}

CrateSlotUI::CrateSlotUI(Progress::ChestSlot& slot)
    : Chain(Pt(7.0f))
    , _slot(&slot) {}

CrateSlotUI::~CrateSlotUI() = default;

Progress::Chest& CrateSlotUI::Crate() const { return _slot->Crate(); }

void CrateSlotUI::SetUp() {
    Chain::SetUp();
    SetSprite(UI::Atlas::Sprite("home", "storage.chests.slot.border.normal"), UI::Unit(7.0f));
    Style("width:275;height:432;z-index:10;").SetName("ChestSlot");

    _contentHolder = UI::New<GUI::Components::CrateSlotContent>(*_slot);
    _contentHolder->Style("padding:3;z-index:3;").AppendTo(*this);
    _contentHolder->IgnoreEvents(true);
    core::Ref<UI::Label> hint =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(25.0f), UI::TextAlign::center, UI::TextVAlign::bottom)
            ->Style("width:95%;bottom:20;color:#fffeee;")
            .SetName("hite")
            .AppendTo(*_contentHolder)
            .Ref();
    hint->SDF_SetThreshold(0.1f, 0.42f);
    hint->SetTextByID("storage.crate.slot.hint");

    _shadow = UI::New<UI::Panel>(Pt(28.0f));
    _shadow->SetSprite(UI::Atlas::Sprite("home", "shadow.universal"), UI::Unit(28.0f));
    // Wider than the card's 275, the centred shadow reaches (326 - 275) / 2 = 25.5 past each side,
    // and the negative z-index puts it behind the card.
    _shadow->Style("width:326;height:480;middle:5;center:0;z-index:-1;").SetName("_shadow").AppendTo(*this);
    _shadow->SetOuter(true, nullptr);
    _shadow->IgnoreEvents(true);

    // The pointer is null until this point, so SetTapAction can be called only after SetUp.
    _tapController = &AddComponent<GUI::Components::TapController>();
    _tapController->Active = true;
    _tapController->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/storage_crate"));
    _tapController->SetDragability(false);
}

void CrateSlotUI::SetTapAction(std::function<void()> action) {
    _tapController->SetAction(std::move(action), false);
}

void CrateSlotUI::Select() {
    // Later selections reuse the same border, since Deselect fades it out without removing it.
    if (!_selectBorder) {
        _selectBorder = UI::New<UI::Border>(Pt(33.0f));
        _selectBorder->SetSprite(UI::Atlas::Sprite("home", "storage.chests.slot.border.active"),
                                 UI::Unit(33.0f));
        _selectBorder->Style("width:100%;height:100%;z-index:30;padding:-29;opacity:0;")
            .SetName("_selectBorder")
            .AppendTo(*this);
        _selectBorder->IgnoreEvents(true);
        _selectBorder->SetOuter(true, nullptr);
    }
    // A fade-out from Deselect may still be running, so it is stopped before the opacity is reset;
    // otherwise two fades could drive the same opacity. Selecting a card that is already selected
    // also restarts the fade from 0.
    _selectBorder->StopAnimation(false);
    _selectBorder->SetOpacity(0.0f);
    GUI::FadeTo(*_selectBorder, 1.0f, kSelectSeconds);
}

void CrateSlotUI::Deselect() {
    // A card that was never selected has no border yet, so there is nothing to fade.
    if (_selectBorder) GUI::FadeTo(*_selectBorder, 0.0f, kSelectSeconds);
}

} // namespace Tarvok::Emvironments::Base
