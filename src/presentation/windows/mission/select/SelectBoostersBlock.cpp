/*
 * Lays out a title and two booster slots side by side, building each slot with its own number and
 * its neighbour's.
 */
#include "presentation/windows/mission/select/SelectBoostersBlock.h"

#include "presentation/kit/params/UIParams.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
// Offset of each slot's centre from the middle of the block: one sits at -155 and the other at
// 155, 310 apart.
constexpr float kSlotCentrePoints = 155.0f;
} // namespace

SelectBoostersBlock::~SelectBoostersBlock() = default;

void SelectBoostersBlock::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:460;").SetName("BoostersBlock");
    _titleLabel = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(50.0f, UI::UnitType::points),
                                     UI::TextAlign::center, UI::TextVAlign::top)
                      ->Style("top:7;center:0;width:100%;")
                      .SetName("_titleLabel")
                      .AppendTo(*this)
                      .Ref();
    _titleLabel->SetTextByID("select.mission.bosters");
    // The arguments mirror each other, (1, 2) and then (2, 1), so that each slot can tell its own
    // booster from its neighbour's.
    _slot1 = UI::New<SelectBoosterSlot>(1, 2);
    _slot1->Top(65.0f).Center(-kSlotCentrePoints).AppendTo(*this);
    _slot2 = UI::New<SelectBoosterSlot>(2, 1);
    _slot2->Top(65.0f).Center(kSlotCentrePoints).AppendTo(*this);
}

} // namespace Tarvok::GUI::Components
