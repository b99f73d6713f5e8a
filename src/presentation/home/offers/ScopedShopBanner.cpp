/*
 * Ties the life of a 3-D scene to a banner. Showing the banner, or its first visible frame, makes
 * the scene once, gives it a grid cell, binds its picture to the back and builds its interface
 * there. From then on each update switches the scene on or off to match the banner's real
 * visibility, and removal destroys it. The cell counter is shared by all scoped banners.
 */
#include "presentation/home/offers/ScopedShopBanner.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/windows/scopes/ScopeTemplates.h"
#include "presentation/windows/scopes/gui/GuiConstructors.h"
#include "presentation/windows/scopes/gui/OfferContext.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Metrics.h"
#include "ui/render/RenderModes.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

// Raised before use, so the first scene gets index 1.
int ScopedShopBanner::s_ScopeIndex = 0;

namespace {
// Two pixels per scaled point, rounded to nearest: at a point scale of 1, 1092 points give 2184
// pixels.
int TexturePixels(float points) { return static_cast<int>(UI::Metrics::pointScale * points * 2.0f + 0.5f); }
} // namespace

// The prefab is kept by plain pointer in its scoped type, for the scene's name, so it must outlive
// the banner.
ScopedShopBanner::ScopedShopBanner(const Progress::_ScopedOfferBannerPrefab& prefab, Progress::Offer& offer)
    : OfferShopBanner(prefab, offer)
    , _prefab(&prefab) {}

ScopedShopBanner::~ScopedShopBanner() = default;

SingleScopedBanner::SingleScopedBanner(const Progress::SingleScopedOfferBannerPrefab& prefab,
                                       Progress::Offer& offer)
    : ScopedShopBanner(prefab, offer) {}

// Tens pick x and units pick y: index 23 gives (60, 90, 0). Cells repeat every 100 indices, so 123
// shares the cell of 23.
core::Vec3 ScopedShopBanner::GridPosition(int index) {
    return core::Vec3(kGridSpacing * static_cast<float>((index / 10) % 10),
                      kGridSpacing * static_cast<float>(index % 10), 0.0f);
}

void ScopedShopBanner::SetUniquePosition(engine::SceneObject& scope) {
    scope.SetLocalPosition(GridPosition(++s_ScopeIndex));
}

// The scene may exist already and have been switched off by HideAction, hence the SetActive after
// PrepareScope.
void ScopedShopBanner::ShowAction() {
    OfferShopBanner::ShowAction();
    PrepareScope();
    if (_scopeGO) _scopeGO->SetActive(true);
}

void ScopedShopBanner::HideAction() {
    OfferShopBanner::HideAction();
    if (_scopeGO) _scopeGO->SetActive(false);
}

void ScopedShopBanner::PrepareScope() {
    if (_scopeGO || _scopeTried || IsRemoved()) return;
    // Set before loading, so a scene that fails to load is not tried again on every frame by
    // Update.
    _scopeTried = true;
    const std::string& name = _prefab->ScopeName();
    _scopeGO = GUI::Scopes::InstantiateScope(std::string(kScopeFolder) + name + "/banner_" + name);
    if (!_scopeGO) return;
    // The scene outlives scene loads for as long as the banner does.
    _scopeGO->DontDestroyOnLoad();
    SetUniquePosition(*_scopeGO);
    GUI::Helpers::ScopeBackground::Bind(*_scopeGO, Back(),
                                        {TexturePixels(1092.0f), TexturePixels(565.0f), {}});
    Back().Render_Blending(UI::RMode_Blending::none);
    _scopeGO->SetActive(true);
    // Comes last, since the interface is built into the back the scene is already bound to.
    ProcessScope();
}

void ScopedShopBanner::ProcessScope() { CreateGui(); }

// A scene without the component is still shown, just with no elements built from the offer.
void ScopedShopBanner::CreateGui() {
    auto* descripter = _scopeGO->GetComponent<GUI::Scopes::OfferScopeDescripter>();
    _scopeDescripter = descripter;
    if (!descripter) return;
    descripter->BuildGUI(GUI::Scopes::GetContext(Offer()), Back());
}

void ScopedShopBanner::Update(float deltaSeconds) {
    OfferShopBanner::Update(deltaSeconds);
    // A banner appended to a page already on screen never hears a show: it makes
    // its scene on its first visible frame.
    if (!_scopeGO && realVisible() && owner() != nullptr) PrepareScope();
    CheckVisibility();
}

void ScopedShopBanner::CheckVisibility() {
    if (!_scopeGO) return;
    const bool visible = realVisible() && owner() != nullptr && !IsRemoved();
    // Compared first, so the scene is touched only when its state has to change.
    if (_scopeGO->ActiveSelf() != visible) _scopeGO->SetActive(visible);
}

void ScopedShopBanner::OnRemove() {
    OfferShopBanner::OnRemove();
    RemoveScope();
}

// With the reference cleared, CheckVisibility and a repeated call both find nothing to do;
// PrepareScope makes no second scene, as the attempt stays marked.
void ScopedShopBanner::RemoveScope() {
    if (_scopeGO) engine::Destroy(*_scopeGO);
    _scopeGO = nullptr;
}

} // namespace Tarvok::Emvironments::Base
