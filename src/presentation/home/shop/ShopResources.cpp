/*
 * Builds the tab in SetUp as one full-size vertical scroll holding two blocks, both fed from the
 * store state's currency section, and passes the tab's entrance on to each of them.
 */
#include "presentation/home/shop/ShopResources.h"

#include "domain/progress/store/StoreState.h"
#include "presentation/home/shop/ShopGoldBlock.h"
#include "presentation/home/shop/ShopUranBlock.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Metrics.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

ShopResources::ShopResources(Progress::StoreState& storeState)
    : _storeState(storeState) {}

ShopResources::~ShopResources() = default;

void ShopResources::SetUp() {
    Chain::SetUp();
    _scrollingZone = UI::New<UI::ScrollingZoneVertical>()
                         ->Style("top:0;center:0;width:100%;height:100%;")
                         .SetName("scrolling zone")
                         .AppendTo(*this)
                         .Ref();
    _scrollingZone->scrollingZoneSize(kMaxScrollPoints * UI::Metrics::pointScale);
    _uranBlock = UI::New<ShopUranBlock>(_storeState.Currency());
    _uranBlock->Top(60.0f).Center(0.0f).AppendTo(*_scrollingZone);
    _goldBlock = UI::New<ShopGoldBlock>(_storeState.Currency());
    // The offset is fixed, not measured: it leaves 800 points below the uranium block's top at 60.
    // That block's second row would start 750 points down and run into the gold packs.
    _goldBlock->Top(860.0f).Center(0.0f).AppendTo(*_scrollingZone);
}

void ShopResources::Appear() {
    // Both blocks are created in SetUp, so the entrance must not be asked for before it has run.
    _goldBlock->Appear();
    _uranBlock->Appear();
}

} // namespace Tarvok::Emvironments::Base
