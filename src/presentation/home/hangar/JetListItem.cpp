/*
 * Builds a jet card from nested layers and keeps it in step with the game through two bindings.
 * One compares the hangar's active slot with the card's own and adds or drops the caption; the
 * other follows the slot's opened flag and adds or drops the shade and padlock. These parts exist
 * just while they are needed, so their references double as the card's state. Taps go through a
 * controller that is created when an action is first set.
 */
#include "presentation/home/hangar/JetListItem.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::TapController;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
constexpr core::Vec4 kPaleGold{1.0f, 0.9765f, 0.7137f, 1.0f};
constexpr core::Vec4 kCardBlue{0.0f, 0.498f, 0.6824f, 1.0f};
constexpr core::Vec4 kTitleGreen{0.3059f, 0.6314f, 0.0f, 1.0f};
constexpr core::Vec4 kCanvasNavy{0.0f, 0.102f, 0.2118f, 1.0f};
constexpr core::Vec4 kGlow{1.0f, 1.0f, 1.0f, 0.25f};
} // namespace

// The slot must not be null: SetUp reads the ship's name, its icon and the opened flag from it
// without a check.
JetListItem::JetListItem(core::Ref<Progress::ShipSlot> shipSlot)
    : ShipSlot(std::move(shipSlot)) {}

JetListItem::~JetListItem() = default;

void JetListItem::SetUp() {
    Chain::SetUp();
    const UI::Atlas& home = UI::Atlas::Get("home");
    const UI::Atlas& main = UI::Atlas::Get("main");
    Style("width:274;height:418;").SetName("JetListItem");
    // Larger than the card by 5 on each side (284 by 428 against 274 by 418) and moved 4 off the
    // middle, so that its edge shows around the card.
    shadow_ = UI::New<UI::Panel>(Points(28));
    shadow_->SetSprite(home["shadow.universal"], UI::Unit(28))
        .SetName("_shadow")
        .Style("width:284;height:428;middle:4;center:0;")
        .SetOuter(true, nullptr)
        .AppendTo(*this);
    selectBack_ = UI::New<UI::Panel>(Points(14));
    selectBack_->SetSprite(home["hangar.jetlist.select"], UI::Unit(14))
        .SetName("_selectBack")
        .Style("width:272;height:416;middle:0;center:0;z-index:2;")
        .SetColor(kPaleGold)
        .AppendTo(*this);
    selectBack_->Hide();
    // The face is 254 by 398, which leaves a rim of 10 on every side of the 274 by 418 card.
    back_ = UI::New<UI::Panel>(Points(5));
    back_->SetSprite(home["hangar.jetlist.back"], UI::Unit(5))
        .SetName("_back")
        .Style("width:254;height:398;center:0;middle:0;z-index:3;")
        .SetColor(kCardBlue)
        .AppendTo(*this);
    nameBack_ = UI::New<UI::TexturedRect>()
                    ->Style("width:246;height:74;top:4;center:0;")
                    .SetName("_titleBack")
                    .SetColor(kTitleGreen)
                    .AppendTo(*back_)
                    .Ref();
    nameLabel_ = UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(32), UI::TextAlign::center,
                                    UI::TextVAlign::middle)
                     ->Style("middle:-2;center:0;width:100%;height:100%;")
                     .SetName("_nameLabel")
                     .AppendTo(*nameBack_)
                     .Ref();
    nameLabel_->SDF_SetThreshold(0.1f, 0.4f);
    // A jet's name is its own, in every language.
    nameLabel_->SetText(ShipSlot->Ship().Name);
    // The heights in the face add up: 4 above the name strip, 74 for the strip, 311 for the canvas
    // and 4 below it make 393 of 398, leaving a gap of 5 between strip and canvas. Changing one
    // height means adjusting the others.
    canvas_ = UI::New<UI::TexturedRect>()
                  ->Style("width:246;height:311;bottom:4;center:0;")
                  .SetName("_canvas")
                  .SetColor(kCanvasNavy)
                  .AppendTo(*back_)
                  .Ref();
    backGlow1_ = UI::New<UI::TexturedRect>()
                     ->SetSprite(main["slot.back.glow"], UI::SpriteSetMode::textureOnly)
                     .Style("middle:-12%;center:0;height:70%;width:140%;")
                     .SetName("_backGlow1")
                     .SetColor(kGlow)
                     .AppendTo(*canvas_)
                     .Ref();
    backGlow2_ = UI::New<UI::TexturedRect>()
                     ->SetSprite(main["slot.back.glow"], UI::SpriteSetMode::textureOnly)
                     .Style("middle:38%;center:0;height:70%;width:170%;")
                     .SetName("_backGlow2")
                     .SetColor(kGlow)
                     .AppendTo(*canvas_)
                     .Ref();
    // Has to come after the canvas, since the icon is attached to it.
    CreateContent();

    Progress::Hangar& hangar = Progress::Game::State().Hangar();
    // The bindings come last because their callbacks attach the caption to the canvas and the
    // shade to the card. Slots are compared by reference, so the card must hold the hangar's own
    // slot object and not an equal copy.
    GUI::BindWhileAlive<core::Ref<Progress::ShipSlot>>(
        *this, hangar.ActiveSlot(),
        [this](const core::Ref<Progress::ShipSlot>& active) { SetCurrent(active == ShipSlot); });
    GUI::BindWhileAlive<bool>(*this, ShipSlot->IsOpened(), [this](bool opened) { SlotStateChanged(opened); });
}

// The icon element gets no size in its style; its picture is bound lazily, with the scale factor
// passed along.
void JetListItem::CreateIcon() {
    itemIcon_ = UI::New<UI::TexturedRect>()
                    ->Style("center:0;middle:20;z-index:10;")
                    .SetName("ItemIcon")
                    .AppendTo(*canvas_)
                    .Ref();
    // The pictures are drawn a little wider than the card's canvas.
    Common::LazyTexture::For(ShipSlot->Ship().Icon)->SimpleBindTo(*itemIcon_, kIconScale);
}

// The controller, its drag setting and its click sound are set up once. Later calls replace the
// action alone, so a card can be given a new one freely.
void JetListItem::SetAction(std::function<void(JetListItem&)> action) {
    if (!tapController_) {
        tapController_ = &AddComponent<TapController>();
        tapController_->SetDragability(false);
        tapController_->SetClickSound(
            Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
    }
    // The card is held weakly, so the stored action does not keep it alive. An empty function is
    // accepted, and a tap then calls nothing.
    tapController_->SetAction(core::Weakly(this,
                                           [action = std::move(action)](JetListItem& self) {
                                               if (action) action(self);
                                           }),
                              false);
}

void JetListItem::SetCurrent(bool isCurrent) {
    if (isCurrent) {
        // The active slot may be announced again while this card is already current; returning
        // here prevents a second caption on top of the first.
        if (inCombatLabel_) return;
        inCombatLabel_ = UI::New<UI::Label>(GUI::UIParams::titleFont(), Points(29), UI::TextAlign::center,
                                            UI::TextVAlign::bottom)
                             ->Style("bottom:10;center:0;width:100%;z-index:2;")
                             .SetName("_inCombatLabel")
                             .SetColor(kPaleGold)
                             .AppendTo(*canvas_)
                             .Ref();
        inCombatLabel_->SDF_Effect_Overglow(kPaleGold, 0.2f, 0.9f);
        inCombatLabel_->SetTextByID("hangar.jetlist.incombat");
    } else if (inCombatLabel_) {
        UI::GUI::Release(inCombatLabel_);
    }
}

// True means the jet is opened. Either value can arrive repeatedly: unlocking releases just what
// exists, and locking creates just what is absent.
void JetListItem::SlotStateChanged(bool value) {
    core::Log::Message("Slot state changed {}", value);
    if (value) {
        // The padlock is a child of the shade, so it is released before its parent.
        if (lockIcon_) UI::GUI::Release(lockIcon_);
        if (slotShadow_) UI::GUI::Release(slotShadow_);
        return;
    }
    // Lies over the whole card, and its z-index of 20 puts it above the face at 3. IsLocked()
    // answers by whether this element exists.
    if (!slotShadow_)
        slotShadow_ = UI::New<UI::TexturedRect>()
                          ->Style("width:100%;height:100%;color:#00000050;z-index:20;")
                          .SetName("_slotShadow")
                          .AppendTo(*this)
                          .Ref();
    // Attached to the shade, which therefore has to be created first.
    if (!lockIcon_)
        lockIcon_ = UI::New<UI::TexturedRect>()
                        ->SetSprite(UI::Atlas::Get("home")["jetslot.locked"])
                        .Style("middle:0;center:0")
                        .SetName("_lock_icon")
                        .AppendTo(*slotShadow_)
                        .Ref();
}

} // namespace Tarvok::Emvironments::Base
