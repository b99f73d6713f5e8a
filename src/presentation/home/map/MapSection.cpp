/*
 * Builds the map page and runs the 3-D scope behind its background picture. SetUp creates the
 * interface, instantiates the scope hidden and binds it; showing the page activates the scope,
 * connects its picture, reports the navigation and may ask for a rating, and hiding deactivates
 * the scope again. The scope is optional: when its template can't be loaded, _mapGO and _scope
 * stay null and the steps that need them are skipped.
 */
#include "presentation/home/map/MapSection.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/FApplication.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/common/Utillities.h"
#include "presentation/home/map/AchievementsButton.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/PilotPathBlock.h"
#include "presentation/home/offers/AdsOffersButton.h"
#include "presentation/home/offers/OffersBlock.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/RateWindow.h"
#include "presentation/scopes/RenderScopeTools.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
// What the page shows until its scope has drawn a picture.
constexpr core::Vec4 kChartNavy{0.0f, 0.102f, 0.212f, 1.0f};
} // namespace

MapSection::MapSection() = default;
MapSection::~MapSection() = default;

void MapSection::SetUp() {
    Chain::SetUp();
    SetName("MapSection");
    // The order matters: CreateRenderScope changes _background, and the two binding steps need the
    // scope it loads.
    CreateComponents();
    CreateRenderScope();
    BindData();
    BindEvents();
}

void MapSection::CreateComponents() {
    _background = UI::New<UI::TexturedRect>()
                      ->Style("width:100%;height:100%;middle:0;center:0;z-index:1;")
                      .SetName("background")
                      .SetColor(kChartNavy)
                      .AppendTo(*this)
                      .Ref();
    _pathBlock = UI::New<PilotPathBlock>();
    _pathBlock->AppendTo(*this);
    _pathBlock->Appear();
    CreateOfferButtons();
    _achievmentsButton = UI::New<AchievementsButton>();
    _achievmentsButton->Style("top:300;left:12.5;z-index:50;").AppendTo(*this);
    _achievmentsButton->Appear();
}

void MapSection::CreateOfferButtons() {
    // Offers that run out in time stand on the left, the others on the right.
    _offersBlockTemp = UI::New<OffersBlock>(&OffersBlock::Timed)->Left(0.0f).AppendTo(*this).Ref();
    _offersBlockPermanent = UI::New<OffersBlock>(&OffersBlock::Untimed)->Right(0.0f).AppendTo(*this).Ref();
    _adsOffersButton = UI::New<AdsOffersButton>();
    _adsOffersButton->AppendTo(*this);
    _adsOffersButton->Appear();
}

void MapSection::CreateRenderScope() {
    if (!Nimbra::Common::Utillities::HasResources()) return;
    core::Ref<engine::Template> prefab =
        Nimbra::Common::Utillities::LoadResource<engine::Template>(kScopePath);
    if (!prefab) {
        core::Log::Error("No map scope at '{}'", kScopePath);
        return;
    }
    _mapGO = engine::Instantiate(*prefab);
    _mapGO->SetName("MapScope");
    _mapGO->DontDestroyOnLoad();
    Battle::FrontEnd::RenderScopeTools::SetLayerRecursively(*_mapGO, kScopeLayer);
    // Dark until the page shows: a hidden scope draws nothing.
    _mapGO->SetActive(false);
    _background->Render_Blending(UI::RMode_Blending::none);
    // A plain pointer into the object that _mapGO holds, valid only as long as that object and its
    // component exist.
    _scope = _mapGO->GetComponent<MapScopeDescripter>();
    if (!_scope) core::Log::Error("'{}' has no MapScopeDescripter on its root", kScopePath);
}

void MapSection::BindRenderBuffer() {
    // Binding succeeds once. When Bind reports false, the flag stays false and the next show tries
    // again.
    if (bufferBound_ || !_mapGO) return;
    bufferBound_ = GUI::Helpers::ScopeBackground::Bind(*_mapGO, *_background);
}

void MapSection::BindData() {
    if (!_scope) return;
    // BindIcons walks the list that Init fills, so Init goes first. An icon naming an unknown
    // level makes it throw out of SetUp.
    _scope->Init();
    _scope->BindIcons();
    _scope->BindMedalScale();
}

void MapSection::BindEvents() {
    if (_scope) _scope->SetEventRevceiver(*_background);
}

void MapSection::ShowAction() {
    Chain::ShowAction();
    if (_mapGO) {
        // CreateRenderScope left the scope inactive; it is switched on before its picture is
        // bound.
        _mapGO->SetActive(true);
        BindRenderBuffer();
    }
    // The report is deferred, and the page may be gone or removed by then, hence the weak hold and
    // the IsRemoved check.
    Nimbra::FApplication::AfterUpdate().Add(
        core::Weakly(this,
                     [](MapSection& self) {
                         if (!self.IsRemoved()) Nimbra::Statistic::NavigationEvents::NavigatedToScreen(&self);
                     }),
        "map");
    // Never on the page's first show.
    if (!_firstStart && Progress::Game::HasState()) {
        Tarvok::Game::Rate& rate = Progress::Game::State().Metadata().Rate();
        if (rate.NeedShowRequest() && GUI::Components::RateWindow::CanAsk() &&
            GUI::Components::PopUpWindow::isSafeToOpen())
            UI::New<GUI::Components::RateWindow>([] {
                // The callback captures nothing and looks the state up again, so it depends
                // neither on the page nor on the rate reference above.
                if (Progress::Game::HasState()) Progress::Game::State().Metadata().Rate().Later();
            });
    }
    // Cleared after the check above has read it, so a rating request can appear from the second
    // show on.
    _firstStart = false;
}

void MapSection::HideAction() {
    Chain::HideAction();
    if (_mapGO) _mapGO->SetActive(false);
}

void MapSection::OnRemove() {
    // ShowAction reports this page's address to NavigationEvents; it is withdrawn before the base
    // class handles the removal.
    Nimbra::Statistic::NavigationEvents::Forget(this);
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
