/*
 * Ties a row of five buttons to a page slider in both directions. A tap goes through ButtonAction,
 * which only asks the slider to switch; the slider's started signal then moves the selection and
 * highlight, and its changed signal lets taps through again. The slider's page index is used
 * directly as an index into menuButtons, so the buttons must stay in page order. The slider is
 * held weakly and may go before the menu does.
 */
#include "presentation/home/shell/BottomMenu.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "presentation/home/shell/BottomMenuButton.h"
#include "presentation/home/shell/HangarButton.h"
#include "ui/animation/KeyFrames.h"
#include "ui/controls/PageSlider.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {

core::Weak<BottomMenu> gCurrent;
const core::ResetHook kReset([] { gCurrent = {}; });

constexpr core::Vec4 kMenuTint{0.9f, 0.9f, 0.95f, 1.0f};
constexpr core::Vec4 kLineColor{0.0f, 0.3098f, 0.4157f, 1.0f};
// Dividers lie midway between neighbouring button centres: -466 and -233 average -349.5, set here
// as -350.
constexpr std::array<float, 4> kLineCentres{-350.0f, -116.0f, 116.0f, 350.0f};
// The back texture is a 40-point tile repeated across the 1170-point canvas.
constexpr core::Vec4 kBackOffsetScale{0.0f, 0.0f, 29.25f, 1.0f};

} // namespace

BottomMenu::BottomMenu(UI::Advanced::PageSlider& pageSlider)
    : _pageSlider(&pageSlider) {}

BottomMenu::~BottomMenu() = default;

// A menu that has been removed but not yet destroyed counts as none.
BottomMenu* BottomMenu::Current() {
    BottomMenu* menu = gCurrent.Get();
    return menu && !menu->IsRemoved() ? menu : nullptr;
}

void BottomMenu::SetUp() {
    QuadApi::SetUp();
    gCurrent = core::Weak<BottomMenu>(this);
    BaseInit();
    CreateComonents();
    BindSlider();
}

void BottomMenu::BaseInit() {
    if (auto texture = Nimbra::Common::Utillities::LoadResource<engine::Texture>("ui/bottommenu.back"))
        SetTexture(texture);
    SetColor(kMenuTint);
    Style("width:100%;height:235;bottom:0;center:0;z-index:400;").SetName("BottomMenu");
    textureOffsetScale(kBackOffsetScale);
}

void BottomMenu::CreateComonents() {
    auto action = [weak = core::Weak<BottomMenu>(this)](BottomMenuButton& button) {
        BottomMenu* self = weak.Get();
        if (self && !self->IsRemoved()) self->ButtonAction(button);
    };
    // Slot order is page order: PageSlider_onPageChangingStarted selects by index, and the
    // header's named getters rely on the same slots.
    menuButtons[0] = UI::New<ShopButton>(action);
    menuButtons[1] = UI::New<HangarButton>(action);
    menuButtons[2] = UI::New<MapButton>(action);
    menuButtons[3] = UI::New<StorageButton>(action);
    menuButtons[4] = UI::New<OnlineButton>(action);
    menuButtons[4]->Active(false);
    for (size_t i = 0; i < menuButtons.size(); ++i)
        menuButtons[i]->Center(kCentres[i]).AppendTo(*this);
    // The first selection is set by hand, with no slider signal. It agrees with the highlight's
    // center:0 below, which is the centre of slot 2.
    currentButton_ = 2;
    menuButtons[2]->SetSelected(true);
    for (size_t i = 0; i < vline_.size(); ++i) {
        vline_[i] = UI::New<UI::TexturedRect>()
                        ->Style("width:4;height:132;bottom:75;")
                        .Center(kLineCentres[i])
                        .SetColor(kLineColor)
                        .SetName("vline")
                        .IgnoreEvents(true)
                        .AppendTo(*this)
                        .Ref();
    }
    // Lies below the buttons, whose z-index is 20, and ignores events, so taps are left to the
    // buttons.
    selectedBack_ = UI::New<UI::TexturedRect>()
                        ->SetSprite(UI::Atlas::Sprite("home", "bottommenu.selected.back"))
                        .Style("width:254;height:191;center:0;bottom:50;z-index:10;")
                        .SetName("selectedBack")
                        .IgnoreEvents(true)
                        .AppendTo(*this)
                        .Ref();
    selectedBack_->SetOuter(true, nullptr);
}

// The unchecked cast holds because CreateComonents fills slot 1 with a HangarButton; it must have
// run before this is called.
HangarButton& BottomMenu::ButtonHangar() const { return static_cast<HangarButton&>(*menuButtons[1]); }

void BottomMenu::BindSlider() {
    UI::Advanced::PageSlider* slider = _pageSlider.Get();
    if (!slider) return;
    startedToken_ = slider->onPageChangingStarted.Connect(
        [weak = core::Weak<BottomMenu>(this)](UI::Advanced::PageSlider&, int page) {
            if (BottomMenu* self = weak.Get(); self && !self->IsRemoved())
                self->PageSlider_onPageChangingStarted(page);
        });
    changedToken_ = slider->onPageChanged.Connect(
        [weak = core::Weak<BottomMenu>(this)](UI::Advanced::PageSlider&, int page) {
            if (BottomMenu* self = weak.Get(); self && !self->IsRemoved())
                self->PageSlider_onPageChanged(page);
        });
    if (Progress::Game::HasState())
        ButtonHangar().BindEvents(Progress::Game::State().Inventory().Fitting().AnyUpgradeAvailable());
}

void BottomMenu::UnbindSlider() {
    // The slider may already be gone; the tokens are cleared either way.
    if (UI::Advanced::PageSlider* slider = _pageSlider.Get()) {
        slider->onPageChangingStarted.Disconnect(startedToken_);
        slider->onPageChanged.Disconnect(changedToken_);
    }
    startedToken_ = {};
    changedToken_ = {};
    ButtonHangar().UnbindEvents();
}

void BottomMenu::OnRemove() {
    UnbindSlider();
    QuadApi::OnRemove();
}

void BottomMenu::ButtonAction(BottomMenuButton& button) {
    if (pageChanging_) return;
    UI::Advanced::PageSlider* slider = _pageSlider.Get();
    // A section with no page behind it is refused: with four pages the last valid section is 3.
    // Selection is left to the started signal, so it changes the same way for taps and other page
    // changes.
    if (!slider || button.section() >= slider->pagesCount()) return;
    slider->SwitchToPage(button.section());
}

void BottomMenu::PageSlider_onPageChangingStarted(int pageIndex) {
    core::Log::Message("OnPage Started");
    // An index with no button is ignored before the flag is raised, so the selection stays put and
    // taps are not blocked.
    if (pageIndex < 0 || pageIndex >= kButtons) return;
    pageChanging_ = true;
    // The old button is deselected before currentButton_ is overwritten. Going from page 2 to 3
    // clears the map button, selects storage and slides the highlight from 0 to 233 in 0.2
    // seconds.
    menuButtons[static_cast<size_t>(currentButton_)]->SetSelected(false);
    currentButton_ = pageIndex;
    menuButtons[static_cast<size_t>(pageIndex)]->SetSelected(true);
    selectedBack_->Animate(kHighlightSeconds,
                           {core::Make<UI::Animations::Center>(kCentres[static_cast<size_t>(pageIndex)])});
}

// The slide is over, so ButtonAction takes taps again; the selection was settled when it started.
void BottomMenu::PageSlider_onPageChanged(int) { pageChanging_ = false; }

} // namespace Tarvok::Emvironments::Base
