/*
 * Shows a jet's name beside a stats block fed by the inventory's fitting. The active slot arrives
 * through a binding and is kept in _currentSlot; a slot set from outside takes precedence for the
 * name but leaves the active one stored, so clearing it brings the active name back. The
 * comparison is separate: it sets the active jet's characteristics against those of the compare
 * slot, whatever name is on show.
 */
#include "presentation/home/hangar/HangarShipTitleBlock.h"

#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/stats/ShipStatsBlock.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
constexpr core::Vec4 kShade{1.0f, 1.0f, 1.0f, 0.23f};
constexpr core::Vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
} // namespace

HangarShipTitleBlock::HangarShipTitleBlock() = default;
HangarShipTitleBlock::~HangarShipTitleBlock() = default;

void HangarShipTitleBlock::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:112;z-index:5;").SetName("HangarTitleBlock");
    Progress::GameProgress& state = Progress::Game::State();
    leftGrad_ = UI::New<UI::TexturedRect>()
                    ->Style("top:0;left:0;width:100%;height:100%;")
                    .SetName("_leftGrad")
                    .VertexPaint({kShade, kClear, kClear, kShade})
                    .AppendTo(*this)
                    .Ref();
    rightGrad_ = UI::New<UI::TexturedRect>()
                     ->Style("top:0;right:0;width:32%;height:100%;")
                     .SetName("_rightGrad")
                     .VertexPaint({kClear, kShade, kShade, kClear})
                     .AppendTo(*this)
                     .Ref();
    // Must be made before the binding below, whose callback writes to it through ShowName.
    _shipNameLabel =
        UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(60), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("left:22;top:25;width:100%;z-index:5;")
            .SetName("shipNameLabel")
            .AppendTo(*this)
            .Ref();
    _shipNameLabel->SetMultyline(false);
    _statsBlock = UI::New<GUI::Components::ShipStatsBlock>(state.Inventory().Fitting());
    _statsBlock->Style("middle:0;right:0;").AppendTo(*this);
    // The callback uses the bare this pointer, so the binding is tied to the life of this element.
    GUI::BindWhileAlive<core::Ref<Progress::ShipSlot>>(*this, state.Hangar().ActiveSlot(),
                                                       [this](const core::Ref<Progress::ShipSlot>& slot) {
                                                           _currentSlot = slot;
                                                           ShowName();
                                                       });
}

void HangarShipTitleBlock::SetShownSlot(const core::Ref<Progress::ShipSlot>& shownSlot) {
    _shownSlot = shownSlot;
    ShowName();
}

// The name follows a full block character (U+2588) and a space. With neither a shown nor an active
// slot the label is emptied.
void HangarShipTitleBlock::ShowName() {
    const Progress::ShipSlot* slot = shownSlot();
    // A jet's name is its own, in every language.
    _shipNameLabel->SetText(slot ? "\u2588 " + slot->Ship().Name : std::string());
}

void HangarShipTitleBlock::SetCompareSlot(const core::Ref<Progress::ShipSlot>& compareSlot) {
    _compareSlot = compareSlot;
    CheckChangings();
}

// Needs both slots and returns without touching the stats block if either is missing. The active
// jet is passed first, as the base, and the compared jet second.
void HangarShipTitleBlock::CheckChangings() {
    if (!_compareSlot || !_currentSlot) return;
    _statsBlock->CompareShip(_currentSlot->Characteristics(), _compareSlot->Characteristics());
}

// Each old star is removed before its replacement is made, so a repeated call does not stack rows.
// With a count of 3, indexes 0 to 2 are filled and 3 and 4 empty; the centres run from 140 in
// steps of 91, which puts the last at 504.
void HangarShipTitleBlock::CreateStars() {
    const UI::Atlas& main = UI::Atlas::Get("main");
    for (int i = 0; i < kStars; ++i) {
        if (start_[static_cast<size_t>(i)]) start_[static_cast<size_t>(i)]->Remove();
        const char* kind = i < _shipStarsCount ? "filled" : "empty";
        start_[static_cast<size_t>(i)] = UI::New<UI::TexturedRect>()
                                             ->SetSprite(main[std::string("hangar.star.") + kind])
                                             .Style("middle:-16;")
                                             .Center(140.0f + 91.0f * static_cast<float>(i))
                                             .AppendTo(*this)
                                             .Ref();
    }
}

} // namespace Tarvok::Emvironments::Base
