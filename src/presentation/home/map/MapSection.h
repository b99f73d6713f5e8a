#pragma once
// The journey map page: the first chapter as a 3-D scope that its own camera draws
// into a picture filling the page. Dragging moves the camera along the chapter, a
// tap on a level icon opens that level's mission window. Each time the page shows
// it announces itself as the screen "Map".
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/map/AchievementsButton.h"
#include "presentation/home/map/PilotPathBlock.h"
#include "presentation/home/offers/AdsOffersButton.h"
#include "presentation/home/offers/OffersBlock.h"
#include "presentation/home/shell/Section.h"

namespace engine {
class SceneObject;
}

namespace Tarvok::Emvironments::Base {

class MapScopeDescripter;

class MapSection : public Nimbra::UI::Chain<MapSection, Section>, public Nimbra::Statistic::IScreenView {
public:
    static constexpr const char* kScopePath = "RenderScopes/Map/MapScope";
    // The scope draws on a layer of its own, which no other camera sees.
    static constexpr int kScopeLayer = 12;

    MapSection();
    ~MapSection() override;

    std::string Name() const override { return "Map"; }
    Nimbra::UI::TexturedRect& background() const { return *_background; }
    MapScopeDescripter* scope() const { return _scope; }
    engine::SceneObject* mapGO() const { return _mapGO.Get(); }
    PilotPathBlock& pathBlock() const { return *_pathBlock; }
    AchievementsButton& achievementsButton() const { return *_achievmentsButton; }
    OffersBlock& timedOffers() const { return *_offersBlockTemp; }
    OffersBlock& untimedOffers() const { return *_offersBlockPermanent; }
    AdsOffersButton& adsOffersButton() const { return *_adsOffersButton; }

protected:
    void SetUp() override;
    void ShowAction() override;
    void HideAction() override;
    void OnRemove() override;

private:
    void CreateComponents();
    void CreateOfferButtons();
    void CreateRenderScope();
    void BindRenderBuffer();
    void BindData();
    void BindEvents();

    bool _firstStart = true;
    bool bufferBound_ = false;
    core::Ref<Nimbra::UI::TexturedRect> _background;
    core::Ref<PilotPathBlock> _pathBlock;
    core::Ref<AchievementsButton> _achievmentsButton;
    core::Ref<engine::SceneObject> _mapGO;
    MapScopeDescripter* _scope = nullptr;
    core::Ref<OffersBlock> _offersBlockTemp, _offersBlockPermanent;
    core::Ref<AdsOffersButton> _adsOffersButton;
};

} // namespace Tarvok::Emvironments::Base
