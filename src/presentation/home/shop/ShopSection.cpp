/*
 * Runs the shop page: SetUp builds the tab menu, the offers tab and the colour bands, and each
 * menu tap then enters SwitchSection. A switch passes through three steps, the old tab's exit, its
 * removal, and after a delay the building of the new one. _pendingIndex carries the wanted tab
 * across those steps, and _switchRun numbers the switch so that a late callback from an outdated
 * one does nothing.
 */
#include "presentation/home/shop/ShopSection.h"

#include "core/Deferred.h"
#include "framework/common/Timer.h"
#include "presentation/home/offers/ShopOffers.h"
#include "presentation/home/shop/ShopCrates.h"
#include "presentation/home/shop/ShopResources.h"
#include "presentation/home/shop/ShopSubsection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/ScreenSized.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {

constexpr core::Vec4 kBand{0.0824f, 0.149f, 0.2078f, 1.0f};
// The same colour as kBand with zero alpha, so a gradient between the two changes only in opacity.
constexpr core::Vec4 kClear{0.0824f, 0.149f, 0.2078f, 0.0f};

core::Ref<UI::TexturedRect> Band(UI::Element& parent, const char* style, const char* name) {
    return UI::New<UI::TexturedRect>()->Style(style).SetName(name).AppendTo(parent).Ref();
}

} // namespace

ShopSection::ShopSection(Progress::StoreState& storeState)
    : _storeState(storeState) {}

ShopSection::~ShopSection() = default;

core::Ref<ShopSubsection> ShopSection::CreateSubsection(int sectionIndex, Progress::StoreState& storeState) {
    switch (sectionIndex) {
    case kCratesTab:
        return UI::New<ShopCrates>();
    case kResourcesTab:
        return UI::New<ShopResources>(storeState);
    // Every index other than 1 and 2 ends up here, so an unexpected value yields the offers tab
    // and never an empty handle.
    default:
        return UI::New<ShopOffers>();
    }
}

void ShopSection::SetUp() {
    Chain::SetUp();
    SetName("ShopSection");
    Nimbra::UI::ShowScreenPictureWhenShown(*this, "ui/menu.back");
    SetColor(core::Vec4(1.0f));

    _storageMenu = UI::New<GUI::Helpers::TabMenu>("shop.offers", "shop.crates", "shop.resources");
    _storageMenu->SetSwitchDelay(SWITCH_DELAY);
    _storageMenu->Top(275.0f).ZIndex(85).AppendTo(*this);
    _menuToken = _storageMenu->OnMenuButtonAction.Connect(
        core::Weakly(this, [](ShopSection& self, int index) { self.SwitchSection(index); }));

    // The first tab is built directly, without the exit and the delay, so _pendingIndex stays -1
    // and the first tap starts a switch of its own.
    _currentSection = CreateSubsection(kOffersTab, _storeState);
    _currentSection->AppendTo(*this);
    _currentSection->Appear();

    CreateBands();
}

void ShopSection::CreateBands() {
    // The solid part covers 0 to 360 and the fade below it 360 to 410. Their z-index of 80 lies
    // between a tab's 10 and the menu's 85, so scrolled cards pass under the bands while the menu
    // stays on top.
    _topGradientBody = Band(*this, "top:0;center:0;width:100%;height:360;z-index:80;", "_topGradientBody");
    _topGradientBody->SetColor(kBand);
    _topGradient = Band(*this, "top:360;center:0;width:100%;height:50;z-index:80;", "_topGradient");
    _topGradient->VerticalGradient(kBand, kClear);
    _bottomGradient = Band(*this, "bottom:220;center:0;width:100%;height:70;z-index:80;", "_bottomGradient");
    _bottomGradient->VerticalGradient(kClear, kBand);
    // A second backing without a z-index of its own: solid from 360 to 430, then fading out by
    // 450.
    _topBack = Band(*this, "top:360;center:0;width:100%;height:70;", "_topBack");
    _topBack->SetColor(kBand);
    _topBackGrad = Band(*this, "top:430;center:0;width:100%;height:20;", "_topBackGrad");
    _topBackGrad->VerticalGradient(kBand, kClear);
}

void ShopSection::CreateGlow() {
    const UI::Atlas& main = UI::Atlas::Get("main");
    _topGlow = Band(*this, "width:400%;height:100%;center:0;top:-50%;", "_topGlow");
    _topGlow->SetSprite(main["slot.back.glow"], UI::SpriteSetMode::textureOnly)
        .SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.1f));
    _bottomGlow = Band(*this, "width:400%;height:98%;center:0;bottom:-50%;", "_bottomGlow");
    _bottomGlow->SetSprite(main["slot.back.glow"], UI::SpriteSetMode::textureOnly)
        .SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.12f));
}

void ShopSection::SwitchSection(int sectionIndex) {
    // A switch already under way picks up the newest tab when it builds.
    const bool running = _pendingIndex >= 0;
    _pendingIndex = sectionIndex;
    // Tap crates, then resources while the old tab is leaving: the second call only changes
    // _pendingIndex from 1 to 2, and the run already started builds resources alone.
    if (running) return;
    // The number is captured by the callbacks below; each compares it with the current one before
    // acting.
    const uint64_t run = ++_switchRun;
    auto gone = core::Weakly(this, [run](ShopSection& self) { self.OldSectionGone(run); });
    if (_currentSection)
        _currentSection->Desappear(gone);
    else
        gone();
}

void ShopSection::OldSectionGone(uint64_t switchRun) {
    // Removing the page also raises _switchRun, so an exit that ends afterwards stops here.
    if (switchRun != _switchRun || IsRemoved()) return;
    if (_currentSection) {
        _currentSection->Remove();
        _currentSection.Reset();
    }
    Nimbra::Common::Timer::Create(
        kShowDelaySeconds,
        core::Weakly(this, [switchRun](ShopSection& self) { self.ShowPending(switchRun); }), kShowTimerName);
}

void ShopSection::ShowPending(uint64_t switchRun) {
    if (switchRun != _switchRun || IsRemoved() || _pendingIndex < 0) return;
    const int index = _pendingIndex;
    // Cleared before the new tab is built, so a tap from now on starts a fresh switch instead of
    // joining this finished one.
    _pendingIndex = -1;
    _currentSection = CreateSubsection(index, _storeState);
    _currentSection->AppendTo(*this);
    _currentSection->Appear();
    _currentSection->SendNavigationEvent();
}

void ShopSection::OnRemove() {
    if (_storageMenu) _storageMenu->OnMenuButtonAction.Disconnect(_menuToken);
    // Makes the number held by any waiting exit or timer callback stale.
    ++_switchRun;
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
