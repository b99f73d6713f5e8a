/*
 * Builds a sliding strip of difficulty blocks and moves it so that the selected one fills the
 * visible slot. SetUp first works out how far the player may go, then whether something untried
 * lies in that range, and only then lays out the strip and arrows that depend on both answers. An
 * arrow press writes the new choice to the level progress, and the strip's position is then
 * computed from that stored value, so no second copy of the selection is kept here. Update moves
 * the right arrow while an untried difficulty lies further right.
 */
#include "presentation/windows/mission/select/MissionDifficultySelector.h"

#include "core/Deferred.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/Animation.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"

#include <cmath>
#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Helpers::IconedLabel;
using Model::Difficulty;

namespace {

constexpr core::Vec4 kBandColor{0.3412f, 0.5686f, 0.9373f, 1.0f};
constexpr float kCaptionSizePoints = 43.0f;
constexpr float kBlockLabelSizePoints = 45.0f;
constexpr float kHintSizePoints = 26.0f;
constexpr float kHintWidthPoints = 490.0f;
constexpr float kHintHeightPoints = 110.0f;
// Lets the first placement of the strip share the animation call used by the arrows, yet end too
// quickly to be seen as a slide.
constexpr float kInstantSeconds = 0.01f;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
// The arithmetic here needs Normal to be 1 and the others to follow without gaps: block offsets
// use the index minus one, and the selectable count doubles as the highest index allowed.
int Index(Difficulty d) { return static_cast<int>(d); }

} // namespace

// Only a reference to the progress is kept, so it must outlive the selector.
MissionDifficultySelector::MissionDifficultySelector(Progress::JourneyLevelProgress& progress,
                                                     bool enableNightmare)
    : _enableNightmare(enableNightmare)
    , _progress(progress) {}

MissionDifficultySelector::~MissionDifficultySelector() = default;

// Hands out the progress's own observable, so whoever subscribes follows the same value that the
// arrows change.
Nimbra::Common::IObservableValueProvider<Difficulty>& MissionDifficultySelector::SelectedDifficulty() const {
    return _progress.SelectedDifficulty.Get();
}

void MissionDifficultySelector::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:180;center:0;").SetName("MissionDifficultySelector");
    CountSelectable();
    // One wiggle: the offset climbs from 0 to its peak at 0.3 of the period and eases back to 0 at
    // the end, so repeats join without a jump.
    _animCurve = core::AnimationCurve(
        {{0.0f, 0.0f, 2.32f, 2.32f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -0.26f, -0.26f}});
    // Needs the count from the line above, because the search for an untried difficulty stops at
    // that index.
    CheckNewDifficulty();

    _back = UI::New<UI::TexturedRect>()
                ->Style("top:0;center:0;width:100%;height:145;z-index:2;")
                .SetColor(kBandColor)
                .SetName("_back")
                .AppendTo(*this)
                .Ref();
    const core::Vec4 shade(0.0f, 0.0f, 0.0f, 0.5f), clear(0.0f, 0.0f, 0.0f, 0.0f);
    _bottomGradient = UI::New<UI::TexturedRect>()
                          ->Style("bottom:0;center:0;width:100%;height:37;")
                          .VerticalGradient(shade, clear)
                          .SetName("_bottomGradient")
                          .AppendTo(*this)
                          .Ref();
    _difficultyLabel = UI::New<UI::Label>(UIParams::mainFont(), Points(kCaptionSizePoints),
                                          UI::TextAlign::center, UI::TextVAlign::top)
                           ->Style("width:100%;top:6;center:0;z-index:5;")
                           .SetName("_difficultyLabel")
                           .AppendTo(*this)
                           .Ref();
    _difficultyLabel->SetTextByID("select.mission.difficulty");
    CreateStrip();
    // With a single selectable difficulty both arrow references stay null, which is why code using
    // them has to test them first.
    if (_diffCount > 1) CreateArrows();
}

// Finds the highest selectable index by walking up until a difficulty with unfinished tasks is
// met. With Normal and Medium complete but Hard not, the result is 3; completing Hard gives 4 only
// if Nightmare is enabled. It runs once, in SetUp, so tasks finished later do not widen the range
// of a selector already built.
void MissionDifficultySelector::CountSelectable() {
    auto every = [&](Difficulty d) { return _progress.GetDifficultyProgress(d).EveryTaskComplited.Value(); };
    if (!every(Difficulty::Normal)) {
        _diffCount = 1;
    } else if (!every(Difficulty::Medium)) {
        _diffCount = 2;
    } else {
        _diffCount = every(Difficulty::Hard) && _enableNightmare ? 4 : 3;
    }
}

void MissionDifficultySelector::CheckNewDifficulty() {
    if (_diffCount == 1) return;
    // There is no early exit, so the highest unlocked and untried difficulty wins: if both 2 and 3
    // qualify, the index ends as 3.
    for (int i = Index(Difficulty::Medium); i <= _diffCount; ++i) {
        const Progress::DifficultyProgress& dif = _progress.GetDifficultyProgress(static_cast<Difficulty>(i));
        if (dif.Unlocked.Value() && dif.TrysCount.Value() == 0) _newDiffIndex = i;
    }
    // An index still at 0 means nothing new was found, and neither hint nor wiggle is set up.
    if (_newDiffIndex < 2) return;
    CreateHint();
    // The right arrow should draw attention only if the new difficulty lies to the right of the
    // selected one. If it is already selected, the hint shows without the wiggle.
    _newDiffAnim = Index(_progress.SelectedDifficulty.Value()) < _newDiffIndex;
}

void MissionDifficultySelector::CreateHint() {
    _newDiffHintBack = UI::New<UI::TexturedRect>()
                           ->SetSprite(UI::Atlas::Sprite("home", "difficulty.hint.back"))
                           .Style("top:-90;center:0;width:490;height:115;z-index:5;")
                           .SetName("_newDiffHintBack")
                           .AppendTo(*this)
                           .Ref();
    _newDiffHintBack->SetOuter(true, nullptr);
    _newDiffHintLabel = UI::New<UI::Label>(UIParams::mainFont(), Points(kHintSizePoints),
                                           UI::TextAlign::center, UI::TextVAlign::top)
                            ->Style("top:10;center:0;size:95%;")
                            .SetName("_newDiffHintLabel")
                            .AppendTo(*_newDiffHintBack)
                            .Ref();
    _newDiffHintLabel->SetLineHeight(1.2f).SetColor(core::Vec4(0.09f, 0.18f, 0.23f, 1.0f));
    _newDiffHintLabel->SetTextByID("game.result.difficulty.unlocked");
    _newDiffHintLabel->SetAutosize(true, false);
    LabelExtention::AutoRecalcSize(*_newDiffHintLabel, kHintWidthPoints, kHintHeightPoints, kHintSizePoints);
}

void MissionDifficultySelector::CreateStrip() {
    _switchBlock = UI::New<UI::Rect>()
                       ->Style("top:40;center:0;height:120;")
                       .Width(SWITCH_BLOCK_WIDTH)
                       .SetName("_switchBlock")
                       .AppendTo(*this)
                       .Ref();
    // The explicit width replaces the 2200 of the style: 1100 for two selectable difficulties,
    // 1650 for three.
    _scrollBlock = UI::New<UI::Rect>()
                       ->Style("top:0;left:0;width:2200;height:120;")
                       .Width(static_cast<float>(_diffCount) * SWITCH_BLOCK_WIDTH)
                       .SetName("_scrollBlock")
                       .AppendTo(*_switchBlock)
                       .Ref();
    const UI::Atlas& main = UI::Atlas::Get("main");
    // Blocks are made for locked difficulties too, up to Hard or Nightmare. What keeps the player
    // from reaching them is the limit in RightAction, not their absence from the strip.
    const int blocks = _enableNightmare ? Index(Difficulty::Nightmare) : Index(Difficulty::Hard);
    for (int i = Index(Difficulty::Normal); i <= blocks; ++i) {
        const Difficulty d = static_cast<Difficulty>(i);
        const std::string name(core::EnumName(d));
        // Blocks stand edge to edge in index order: Normal at 0, Medium at 550, Hard at 1100 and
        // Nightmare at 1650. MoveTo relies on this spacing.
        auto block = UI::New<UI::Rect>()
                         ->Style("width:550;height:120;top:0;z-index:5;")
                         .Left(static_cast<float>(i - 1) * SWITCH_BLOCK_WIDTH)
                         .SetName(name + " Block")
                         .AppendTo(*_scrollBlock)
                         .Ref();
        _diffs.push_back(block);
        auto& label = UI::New<IconedLabel>(UIParams::mainFont(), Points(kBlockLabelSizePoints),
                                           UI::TextAlign::center, UI::TextVAlign::top)
                          ->Style("width:100%;top:30;center:-19;")
                          .SetName(name + " Label")
                          .AppendTo(*block);
        label.SetIconedTextByID("select.mission.difficulty." + name, "<icon>string",
                                main["icon.difficulty." + name]);
        // The two top difficulties also show a star multiplier, so their name shifts left to make
        // room. The number is the index minus one: x2 for Hard and x3 for Nightmare.
        if (d == Difficulty::Hard || d == Difficulty::Nightmare) {
            label.Center(-90.0f);
            auto& stars = UI::New<IconedLabel>(UIParams::mainFont(), Points(kBlockLabelSizePoints),
                                               UI::TextAlign::center, UI::TextVAlign::top)
                              ->Style("width:100%;top:30;center:160;")
                              .SetName("starsLabel")
                              .AppendTo(*block);
            stars.SetIconedText("<icon>x" + std::to_string(i - 1), main["icon.star"], Points(0.0f),
                                Points(15.0f));
        }
    }
    // Brings the stored selection into view at once, since the strip is created with Normal in the
    // slot.
    MoveTo(kInstantSeconds);
}

void MissionDifficultySelector::CreateArrows() {
    auto arrow = [&](const SpriteButtonStyle& style, float centre, const char* name, auto action) {
        auto button = UI::New<SpriteButton>(style, HoveringType::SizeAndStyle, 1.0f);
        button->Top(42.0f).Center(centre).SetName(name).AppendTo(*this);
        // The button takes its events through this 400 by 300 child rectangle centred on it.
        auto& adapter = UI::New<UI::Rect>()
                            ->Style("center:0;middle:0;width:400;height:300;")
                            .SetName(std::string(name) + " Adapter")
                            .AppendTo(*button);
        adapter.SetOuter(true, nullptr);
        button->BindEventAdapter(adapter);
        button->Appear();
        // The action holds the selector weakly, so a button's callback does not keep it alive.
        button->SetAction(core::Weakly(this, action), false);
        button->ZIndex(5);
        return button;
    };
    _leftButton = arrow(ButtonStyles::LeftButton, -kRightButtonCentre, "_leftButton",
                        [](MissionDifficultySelector& self) { self.LeftAction(); });
    _rightButton = arrow(ButtonStyles::RightButton, kRightButtonCentre, "_rightButton",
                         [](MissionDifficultySelector& self) { self.RightAction(); });
}

// Computes the strip's left edge from the stored selection, so SetDifficulty must come first.
// Normal gives 550 - 550 = 0, Medium -550 and Hard -1100, each cancelling that block's own offset.
void MissionDifficultySelector::MoveTo(float seconds) {
    const float left = SWITCH_BLOCK_WIDTH -
                       SWITCH_BLOCK_WIDTH * static_cast<float>(Index(_progress.SelectedDifficulty.Value()));
    // Ends a scroll still under way, so that quick presses do not leave two animations driving the
    // same edge.
    _scrollBlock->StopAnimation(false);
    _scrollBlock->Animate(seconds, {core::Make<UI::Animations::Left>(left)});
}

void MissionDifficultySelector::LeftAction() {
    const int selected = Index(_progress.SelectedDifficulty.Value());
    // Index 1 is the leftmost difficulty, so there is nothing to go back to.
    if (selected < 2) return;
    _progress.SetDifficulty(selected - 1);
    MoveTo(SCROLL_ANIMATION_TIME);
    // Stepping back below the new difficulty starts the wiggle again. With nothing new the index
    // is 0, which no selection is below, so the flag stays false.
    _newDiffAnim = selected - 1 < _newDiffIndex;
}

void MissionDifficultySelector::RightAction() {
    const int selected = Index(_progress.SelectedDifficulty.Value());
    // Stops at the last earned difficulty, even though the strip may hold further blocks.
    if (selected >= _diffCount) return;
    _progress.SetDifficulty(selected + 1);
    MoveTo(SCROLL_ANIMATION_TIME);
    // With Hard new and Normal selected, the first press reaches 2 and the wiggle goes on; the
    // second reaches 3 and ends it.
    _newDiffAnim = selected + 1 < _newDiffIndex;
}

// The hint's label sits inside the bubble and goes with it. Dropping the reference makes hint()
// return null and lets a repeated call skip the removal.
void MissionDifficultySelector::HideNewDifficultyHint() {
    if (_newDiffHintBack) {
        _newDiffHintBack->Remove();
        _newDiffHintBack.Reset();
    }
    if (_rightButton) _rightButton->Center(kRightButtonCentre);
}

void MissionDifficultySelector::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    if (!_newDiffAnim || !_rightButton) return;
    _animProgress += deltaSeconds / RIGHT_BUTTON_ANIMATION_PERIOD;
    // Keeps the fraction, so a long frame does not disturb the rhythm: a progress of 1.4 continues
    // from 0.4, and 3.2 from 0.2.
    if (_animProgress > 1.0f) _animProgress -= std::floor(_animProgress);
    // The offset is added to the fixed rest position and not to the current one, so it cannot
    // build up. The arrow swings between 330 and 338.
    _rightButton->Center(kRightButtonCentre + kWiggleAmplitude * _animCurve.Evaluate(_animProgress));
}

} // namespace Tarvok::GUI::Components
