#pragma once
// The journey map page: the first chapter as a 3-D scope that its own camera draws
// into a picture filling the page. Dragging moves the camera along the chapter, a
// tap on a level icon opens that level's mission window. Each time the page shows
// it announces itself as the screen "Map".
#include "framework/statistic/NavigationEvents.h"
#include "home/map/AchievementsButton.h"
#include "home/map/PilotPathBlock.h"
#include "home/offers/AdsOffersButton.h"
#include "home/offers/OffersBlock.h"
#include "home/shell/Section.h"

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
    Nimbra::UI::TexturedRect& background() const { return *background_; }
    MapScopeDescripter* scope() const { return scope_; }
    engine::SceneObject* mapGO() const { return mapGO_.Get(); }
    PilotPathBlock& pathBlock() const { return *pathBlock_; }
    AchievementsButton& achievementsButton() const { return *achievementsButton_; }
    OffersBlock& timedOffers() const { return *timedOffers_; }
    OffersBlock& untimedOffers() const { return *untimedOffers_; }
    AdsOffersButton& adsOffersButton() const { return *adsOffersButton_; }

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

    bool firstStart_ = true;
    bool bufferBound_ = false;
    core::Ref<Nimbra::UI::TexturedRect> background_;
    core::Ref<PilotPathBlock> pathBlock_;
    core::Ref<AchievementsButton> achievementsButton_;
    core::Ref<engine::SceneObject> mapGO_;
    MapScopeDescripter* scope_ = nullptr;
    core::Ref<OffersBlock> timedOffers_, untimedOffers_;
    core::Ref<AdsOffersButton> adsOffersButton_;
};

} // namespace Tarvok::Emvironments::Base
