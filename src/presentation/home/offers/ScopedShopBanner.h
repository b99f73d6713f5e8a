#pragma once
// A banner over a 3-D offer scene: the scene is instantiated the first time the banner
// is on screen, draws through its own camera into a texture shown as the banner's
// back, and may carry an interface template that builds its elements from the offer.
// Each scene takes its own cell of a grid so that no camera sees a neighbour; a
// hidden banner switches its scene off, and the scene goes with the banner.
#include "engine/scene/SceneObject.h"
#include "presentation/home/offers/OfferShopBanner.h"

namespace Tarvok::GUI::Scopes {
class OfferScopeDescripter;
}
namespace Tarvok::Progress {
class _ScopedOfferBannerPrefab;
class SingleScopedOfferBannerPrefab;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

class ScopedShopBanner : public OfferShopBanner {
public:
    static constexpr const char* kScopeFolder = "RenderScopes/Offers/";
    static constexpr float kGridSpacing = 30.0f;

    ScopedShopBanner(const Progress::_ScopedOfferBannerPrefab& prefab, Progress::Offer& offer);
    ~ScopedShopBanner() override;

    engine::SceneObject* ScopeGO() const { return _scopeGO.Get(); }
    Nimbra::UI::TexturedRect& scopeView() const { return Back(); }

    // The grid cell of the scene numbered `index` (from 1) in this run.
    static core::Vec3 GridPosition(int index);
    // Puts the scene into the next cell of the run.
    static void SetUniquePosition(engine::SceneObject& scope);
    // Starts the run's numbering again.
    static void ResetScopeIndex() { s_ScopeIndex = 0; }

    void Update(float deltaSeconds) override;

protected:
    void ShowAction() override;
    void HideAction() override;
    void OnRemove() override;
    // Once the scene is there: its interface template builds into the back.
    virtual void ProcessScope();

private:
    void PrepareScope();
    void CreateGui();
    void CheckVisibility();
    void RemoveScope();

    static int s_ScopeIndex;
    const Progress::_ScopedOfferBannerPrefab* _prefab;
    core::Ref<engine::SceneObject> _scopeGO;
    core::Weak<GUI::Scopes::OfferScopeDescripter> _scopeDescripter;
    bool _scopeTried = false;
};

// The scoped banner of a single offer scene.
class SingleScopedBanner final : public ScopedShopBanner {
public:
    SingleScopedBanner(const Progress::SingleScopedOfferBannerPrefab& prefab, Progress::Offer& offer);
};

} // namespace Tarvok::Emvironments::Base
