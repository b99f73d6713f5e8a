/*
 * Turns the weights of a crate's reward pools into percentages and reveals them row by row. SetUp
 * sums the weights and builds a heading and the rows, all transparent at first. ShowAnimation then
 * brings in the heading at once and starts one timer per row, which slides the row and calls its
 * Appear. The percentages are worked out once in SetUp, so later changes to the weights do not
 * reach the rows.
 */
#include "presentation/kit/widgets/CrateChanceBlock.h"

#include "core/Deferred.h"
#include "domain/progress/economy/Chest.h"
#include "domain/progress/economy/ChestConfig.h"
#include "framework/common/Timer.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"

#include <fmt/format.h>

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;
using Progress::ItemRarity;

namespace {
// Rows start at 0.15, 0.30 and 0.45 seconds. A slide lasts 0.2, so each row begins while the one
// before it is still moving for another 0.05 seconds.
constexpr float kRowStepSeconds = 0.15f;
constexpr float kSlideSeconds = 0.2f;
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

TireChance::~TireChance() = default;

void TireChance::SetUp() {
    Chain::SetUp();
    Style("width:200;height:53;").SetName("TireChance");
    chanceColor_ = UI::New<UI::TexturedRect>()
                       ->SetColor(UIParams::GetRarityBackColor(_itemRarity))
                       .Style("top:4;left:4;width:46;height:45;opacity:0;")
                       .SetName("_chanceColor")
                       .AppendTo(*this)
                       .Ref();
    chanceIcon_ = UI::New<UI::TexturedRect>()
                      ->SetSprite(UI::Atlas::Sprite("crates", "chance.icon"))
                      .Style("top:0;left:0;opacity:0;")
                      .SetName("_chanceIcon")
                      .AppendTo(*this)
                      .Ref();
    chanceLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(35), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("top:5;left:71;width:100%;opacity:0;")
            .SetName("_chanceLabel")
            .AppendTo(*this)
            .Ref();
    // One decimal is kept, so a third reads as 33.3% and the shown figures need not add up to
    // exactly 100.
    chanceLabel_->SetText(fmt::format("{:.1f}%", _percent));
}

void TireChance::Appear() {
    // The three parts carry the zero opacity, not the row itself, so each is faded on its own. The
    // casts give the list the single element type it needs.
    for (UI::Element* e :
         {static_cast<UI::Element*>(chanceColor_.Get()), static_cast<UI::Element*>(chanceIcon_.Get()),
          static_cast<UI::Element*>(chanceLabel_.Get())})
        FadeTo(*e, 1.0f, UIParams::appearTime, &UIParams::smoothStart());
}

// The crate must not be null, since SetUp reads its weights without a check.
CrateChanceBlock::CrateChanceBlock(core::Ref<Progress::Chest> currentCrate)
    : currentCrate_(std::move(currentCrate)) {}

CrateChanceBlock::~CrateChanceBlock() = default;

void CrateChanceBlock::SetUp() {
    Chain::SetUp();
    Style("width:250;height:300;").SetName("CrateChanceBlock");
    SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.2f));
    const Progress::RewardTierDestribution& d = currentCrate_->RewardsDestribution();
    _totalWeight = static_cast<float>(d.WeightT1() + d.WeightT2() + d.WeightT3() + d.WeightT4());
    chanceLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(32), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("top:0;left:100;width:100%;opacity:0;")
            .SetName("_chanceLabel")
            .AppendTo(*this)
            .Ref();
    // One line: the longer French and Russian headers would wrap onto the rows below.
    chanceLabel_->SetMultyline(false);
    chanceLabel_->SetTextByID("crate.chance");
    // Without any weight the heading stays alone. Leaving here also avoids dividing by zero below,
    // and ShowAnimation copes with an empty row list.
    if (_totalWeight <= 0.0f) return;
    // With weights 60, 30, 20 and 10 the total is 120, so the rows show 50.0%, 25.0% and 8.3%.
    auto row = [&](int32_t weight, ItemRarity rarity, float top) {
        auto r = UI::New<TireChance>(static_cast<float>(weight) * 100.0f / _totalWeight, rarity);
        r->Left(kRowLeftPoints).Top(top).AppendTo(*this);
        _tireChances.push_back(r);
    };
    if (d.WeightT1() > 0) row(d.WeightT1(), ItemRarity::Common, 48.0f);
    const bool rare = d.WeightT2() > 0;
    // Elite takes the slot at 111 when there is no Rare row, which avoids a gap between Common and
    // Elite.
    if (rare) row(d.WeightT2(), ItemRarity::Rare, 111.0f);
    // The third pool counts in the total but has no row.
    if (d.WeightT4() > 0) row(d.WeightT4(), ItemRarity::Elite, rare ? 174.0f : 111.0f);
}

void CrateChanceBlock::ShowAnimation() {
    chanceLabel_->StopAnimation(false);
    chanceLabel_->Animate(
        kSlideSeconds, {core::Make<UI::Animations::Left>(0.0f), core::Make<UI::Animations::Opacity>(1.0f)});
    for (size_t j = 0; j < _tireChances.size(); ++j) {
        // The timers hold the rows weakly, because the block may be closed before they fire. The
        // number in the name is the row's position, not its pool: with only Common and Elite
        // shown, Elite is T2.
        Nimbra::Common::Timer::Create(static_cast<float>(j + 1) * kRowStepSeconds,
                                      core::Weakly(_tireChances[j].Get(),
                                                   [](TireChance& r) {
                                                       // Rows are built at left 103 and end at 3, so they
                                                       // travel 100 while fading in.
                                                       r.Animate(kSlideSeconds,
                                                                 {core::Make<UI::Animations::Left>(3.0f)});
                                                       r.Appear();
                                                   }),
                                      "show tire chance T" + std::to_string(j + 1));
    }
}

} // namespace Tarvok::GUI
