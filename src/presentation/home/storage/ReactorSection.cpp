/*
 * Builds the reactor tab and keeps one quantity and one mode in step across the create block, the
 * reforge block and the energy line. SetUp finds the scene's reactor before it builds the
 * elements, since both blocks take it in their constructors. After that, changes arrive through
 * callbacks: the switch drives ModeChanged, the plus and minus buttons drive ChangeQuantity, and
 * the uranium count and the reforge block's signal update the energy line or the quantity
 * controls.
 */
#include "presentation/home/storage/ReactorSection.h"

#include "core/Deferred.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "framework/common/Utillities.h"
#include "framework/events/Delegate.h"
#include "presentation/home/storage/ReactorDefinition.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;
using GUI::Components::ButtonStyles;
using GUI::Components::HoveringType;
using GUI::Components::SpriteButton;
using GUI::Helpers::Switcher;
using GUI::Helpers::SwitcherState;
using Nimbra::Common::Localization;
using Nimbra::Common::LocalizationChanged;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
core::Ref<engine::AudioClip> Sound(const char* path) {
    return Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(path);
}
} // namespace

ReactorSection::~ReactorSection() = default;

void ReactorSection::SetUp() {
    Chain::SetUp();
    SetName("Reactor");
    titleLine().SetText("storage.reactor");
    if (StorageSection* storage = Section())
        if (engine::SceneObject* scene = storage->StorageSceneGO())
            // Even a hidden reactor plays its run once shown; the fallback ends it anyway.
            definition_ =
                core::Weak<ReactorDefinition>(scene->GetComponentInChildren<ReactorDefinition>(true));
    // The reactor is missing when there is no storage section, no scene or no such component in
    // it. The tab is still built then, and the blocks receive null.
    if (ReactorDefinition* definition = definition_.Get()) definition->FadeIn();
    CreateComponents();
}

// Creates the elements first and binds the observables last, because the callbacks dereference the
// blocks, buttons and labels without checks.
void ReactorSection::CreateComponents() {
    arrows_ = UI::New<UI::TexturedRect>()
                  ->SetSprite(UI::Atlas::Sprite("main", "reactor.arrows"))
                  .Style("top:250;center:0;opacity:0;")
                  .SetName("_arrows")
                  .AppendTo(*this)
                  .Ref();
    // Both blocks start at 1, the initial value of quantity_.
    createBlock_ = UI::New<CreateBlock>(1, definition_.Get());
    createBlock_->AppendTo(*this);
    reforgeBlock_ = UI::New<ReforgeBlock>(1, definition_.Get());
    reforgeBlock_->AppendTo(*this);
    // The reforge block reports whether its quantity may be changed; a false resets the shared
    // quantity as well as hiding the buttons.
    reforgeBlock_->AvailableQuantityChanged.Connect(core::Weakly(
        this, [](ReactorSection& self, bool available) { self.SetAvalibleQuantity(available); }));

    plusButton_ = UI::New<SpriteButton>(ButtonStyles::PlusButton, HoveringType::SizeAndStyle, 1.0f);
    plusButton_->Style("top:142;center:468;z-index:15;").SetName("_plusButton").AppendTo(*this);
    plusButton_->SetAction(core::Weakly(this, [](ReactorSection& self) { self.ChangeQuantity(1); }));
    plusButton_->tapController().EnableRepeatMode();
    minusButton_ = UI::New<SpriteButton>(ButtonStyles::MinusButton, HoveringType::SizeAndStyle, 1.0f);
    minusButton_->Style("top:280;center:468;z-index:15;").SetName("_minusButton").AppendTo(*this);
    minusButton_->SetAction(core::Weakly(this, [](ReactorSection& self) { self.ChangeQuantity(-1); }));
    minusButton_->tapController().EnableRepeatMode();

    modeBack_ = UI::New<UI::TexturedRect>()
                    ->Style("top:1240;center:0;width:100%;height:71;")
                    .SetColor(kCreateLineColor)
                    .SetName("_modeBack")
                    .AppendTo(*this)
                    .Ref();
    modeLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(42), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:10;center:0;width:100%;")
            .SetName("_modeLabel")
            .AppendTo(*modeBack_)
            .Ref();

    switcher_ = UI::New<Switcher>(SwitcherState::Left);
    switcher_->Style("center:0;top:1300;z-index:15;").AppendTo(*this);
    createHolder_ = UI::New<UI::Rect>()
                        ->Style("top:1250;center:-310;width:350;height:350;color:#5555;")
                        .SetName("_createModeHolder")
                        .AppendTo(*this)
                        .Ref();
    reforgeHolder_ = UI::New<UI::Rect>()
                         ->Style("top:1250;center:310;width:350;height:350;color:#5555;")
                         .SetName("_reforgeModeHolder")
                         .AppendTo(*this)
                         .Ref();
    // Makes the caption of one mode inside its holder and returns it, so that ModeChanged can
    // recolour it later.
    auto modeLabel = [](UI::Rect& holder, const char* key, const char* name) {
        auto label =
            UI::New<UI::Label>(UIParams::mainFont(), Points(52), UI::TextAlign::center, UI::TextVAlign::top);
        label->Style("top:136;center:0;width:100%;").SetName(name).AppendTo(holder);
        label->SetTextByID(key);
        return label;
    };
    // The create caption starts in the selected colour to match the switch, which starts at Left.
    createLabel_ = modeLabel(*createHolder_, "reactor.create", "_createModeLabel");
    createLabel_->SetColor(kSelectedLabel);
    reforgeLabel_ = modeLabel(*reforgeHolder_, "reactor.reforge", "_reforgeModeLabel");
    switcher_->BindLeftAdapter(*createHolder_);
    switcher_->BindRightAdapter(*reforgeHolder_);
    switcher_->SetSounds(Sound("sound/gui/reactor_mode_switcher_click"),
                         Sound("sound/gui/reactor_mode_switcher_switch"));

    energyLabel_ = UI::New<GUI::Helpers::IconedLabel>(UIParams::mainFont(), Points(75), UI::TextAlign::center,
                                                      UI::TextVAlign::top);
    energyLabel_->Style("bottom:560;center:-12;width:100%;opacity:0;")
        .SetName("_energyCountLabel")
        .AppendTo(*this);

    // ModeChanged reaches both blocks, the mode line, the buttons and, through
    // SetAvalibleQuantity, the energy label, so this binding must stay below their creation.
    GUI::BindWhileAlive<SwitcherState>(
        *this, switcher_->State(),
        core::Weakly(this, [](ReactorSection& self, SwitcherState state) { self.ModeChanged(state); }));
    // The delegate is built from this object and has to be taken out again in OnRemove;
    // languageBound_ records that it was added.
    Localization::onLocalizationChanged().Add(
        Nimbra::Events::Delegate<LocalizationChanged&>(this, &ReactorSection::OnLanguageChanged));
    languageBound_ = true;

    // Without a game state, or when the first uranium item is absent or of another type, nothing
    // is followed and the count stays 0.
    if (Progress::Game::HasState())
        if (auto* uranium = dynamic_cast<Progress::ItemResourse*>(
                Progress::Game::State().Inventory().Storage().GetFirstItem(
                    Progress::ItemID::ResourceUranium)))
            uraniumBinding_.Follow(*this, uranium->CountObservable(), [this](int count) {
                uraniumCount_ = count;
                UpdateEnergy();
            });
    // Fills the line even when no uranium item was found; it then reads 0/1 in the short colour.
    UpdateEnergy();
}

// Left is create and Right is reforge. The colours and texts change first, then the blocks swap,
// and last the quantity buttons are set for the new mode.
void ReactorSection::ModeChanged(SwitcherState state) {
    reforgeMode_ = state == SwitcherState::Right;
    createLabel_->SetColor(reforgeMode_ ? core::Vec4(1.0f) : kSelectedLabel);
    reforgeLabel_->SetColor(reforgeMode_ ? kSelectedLabel : core::Vec4(1.0f));
    modeBack_->SetColor(reforgeMode_ ? kReforgeLineColor : kCreateLineColor);
    UpdateModeLabel();
    if (reforgeMode_) {
        createBlock_->Desappear();
        reforgeBlock_->Appear();
    } else {
        createBlock_->Appear();
        reforgeBlock_->Desappear();
    }
    // Create mode always allows a quantity, while reforge mode asks its block. Entering reforge
    // without one therefore drops the shared quantity to 1.
    SetAvalibleQuantity(reforgeMode_ ? reforgeBlock_->AvailableQuantity() : true);
}

// The mode's name is localized first and then inserted into the localized "reactor.mode" pattern.
void ReactorSection::UpdateModeLabel() {
    modeLabel_->SetText(Localization::GetFormatetString(
        "reactor.mode",
        Localization::GetString(reforgeMode_ ? "reactor.mode.reforge" : "reactor.mode.create")));
}

void ReactorSection::OnLanguageChanged(LocalizationChanged&) {
    // A language event may still reach a section that has been removed; its label is left alone.
    // Otherwise the mode line is rebuilt, since it was set as finished text and not by key.
    if (IsRemoved()) return;
    UpdateModeLabel();
}

// Moves the shared quantity by delta and passes it to both blocks, so switching modes keeps it.
// With 5 uranium, going from 4 to 5 is accepted, while a step to 6 changes nothing and shows the
// message.
void ReactorSection::ChangeQuantity(int delta) {
    const int next = quantity_ + delta;
    // The minus button at quantity 1 asks for 0 and is ignored without a message.
    if (next < 1) return;
    if (next <= uraniumCount_) {
        quantity_ = next;
        createBlock_->SetQuantity(next);
        reforgeBlock_->SetQuantity(next);
        UpdateEnergy();
        return;
    }
    // Each refusal makes a label of its own that no member keeps; the section owns it as a child.
    auto message =
        UI::New<UI::Label>(UIParams::mainFont(), Points(42), UI::TextAlign::center, UI::TextVAlign::top);
    message->Style("top:1100;center:0;width:50%;z-index:30;").SetName("_modeLabel").AppendTo(*this);
    message->SetText(
        Localization::GetFormatetString("reactor.mode", Localization::GetString("reactor.notEnoughUranium")));
    // The label removes itself when the fade ends. It is captured weakly, so the callback does not
    // keep it alive.
    message->FadeOut(kMessageSeconds, core::Weakly(message.Get(), [](UI::Label& self) { self.Remove(); }));
}

// True only shows the buttons and keeps the quantity. False also puts the quantity back to 1
// everywhere, so a run cannot keep a larger number that the user has no button to lower.
void ReactorSection::SetAvalibleQuantity(bool avilable) {
    if (avilable) {
        plusButton_->Show();
        minusButton_->Show();
        return;
    }
    quantity_ = 1;
    createBlock_->SetQuantity(1);
    reforgeBlock_->SetQuantity(1);
    UpdateEnergy();
    plusButton_->Hide();
    minusButton_->Hide();
}

// Writes the uranium held against the quantity: 12 held and a quantity of 3 give "12/3" after the
// icon. Call it after a change to either number.
void ReactorSection::UpdateEnergy() {
    energyLabel_->SetIconedText("<icon>" + std::to_string(uraniumCount_) + "/" + std::to_string(quantity_),
                                UI::Atlas::Sprite("main", "icon.energy"), Points(8));
    // Equal numbers are enough for a run, so only a smaller count gets the short colour.
    energyLabel_->SetColor(uraniumCount_ < quantity_ ? kShortColor : core::Vec4(1.0f));
    // The icon has an opacity of its own. Until Appear it is put back to 0 after each text update,
    // so that it does not show ahead of the fade.
    if (!appeared_)
        if (UI::TexturedRect* icon = energyLabel_->Icon()) icon->SetOpacity(0.0f);
}

void ReactorSection::Appear() {
    StorageSubsection::Appear();
    // From here on UpdateEnergy leaves the icon's opacity to the fades.
    appeared_ = true;
    // Only the block of the current mode is brought in; ModeChanged handles the other when the
    // switch moves.
    if (reforgeMode_)
        reforgeBlock_->Appear();
    else
        createBlock_->Appear();
    GUI::FadeTo(*arrows_, 1.0f, APPEAR_TIME);
    GUI::FadeTo(*energyLabel_, 1.0f, APPEAR_TIME);
    // The icon is faded separately from its label, and may be absent.
    if (UI::TexturedRect* icon = energyLabel_->Icon()) GUI::FadeTo(*icon, 1.0f, APPEAR_TIME);
    plusButton_->Appear();
    minusButton_->Appear();
}

void ReactorSection::Desappear(std::function<void()> endAction) {
    // The end action goes to the base, which takes it over; nothing below may use it.
    StorageSubsection::Desappear(std::move(endAction));
    if (reforgeMode_)
        reforgeBlock_->Desappear();
    else
        createBlock_->Desappear();
    GUI::FadeTo(*arrows_, 0.0f, APPEAR_TIME);
    GUI::FadeTo(*energyLabel_, 0.0f, APPEAR_TIME);
    if (UI::TexturedRect* icon = energyLabel_->Icon()) GUI::FadeTo(*icon, 0.0f, APPEAR_TIME);
    plusButton_->Desappear();
    minusButton_->Desappear();
}

void ReactorSection::OnRemove() {
    // Removal uses an equal delegate made from the same object and method. The flag keeps a
    // section that never bound, or a second call, from removing anything.
    if (languageBound_) {
        languageBound_ = false;
        Localization::onLocalizationChanged().Remove(
            Nimbra::Events::Delegate<LocalizationChanged&>(this, &ReactorSection::OnLanguageChanged));
    }
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
