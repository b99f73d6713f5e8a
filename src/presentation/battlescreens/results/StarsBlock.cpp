/*
 * Presents the stars of a battle and lets the player double them by watching a rewarded video.
 * SetUp creates the elements transparent or hidden, ShowAnim schedules the whole sequence on
 * timers, and GetAdvStart answers the button. The summed booster factor ties the last two
 * together: ShowAnim builds it up and GetAdvStart uses it to find the count to double from. The
 * timers hold the block weakly, so a screen closed in mid-sequence leaves them with nothing to do.
 */
#include "presentation/battlescreens/results/StarsBlock.h"

#include "core/Deferred.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Timer.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Nimbra::Advertisement::AdsProvider;
using Nimbra::Advertisement::VideoViewResult;
using Nimbra::Common::Timer;
using Tarvok::GUI::UIParams;

namespace {
constexpr const char* kTemplate = "<icon>{0}";
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

// The boosted count comes from the battle's own StarsAccrualData, so the booster steps and the
// doubling follow one calculation.
int StarsBlock::Modified(int stars, float factor) {
    return Tarvok::Battle::Core::StarsAccrualData(stars, factor).Count();
}

StarsBlock::StarsBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : _level(&level) {}

StarsBlock::~StarsBlock() = default;

void StarsBlock::SetUp() {
    Chain::SetUp();
    Style("bottom:600;center:0;width:100%;height:400;").SetName("StarsBlock");
    if (auto* level = _level.Get()) _starsCollected = level->PlayerProgress().StarsCollected().Value();
    const UI::Atlas& main = UI::Atlas::Get("main");
    _titlestarsBackGlow = UI::New<UI::TexturedRect>()
                              ->SetSprite(main["slot.back.glow"], UI::SpriteSetMode::textureAndSize)
                              .Style("width:620;height:120;center:0;top:0;")
                              .SetColor(core::Vec4(0.57f, 1.0f, 0.57f, 0.0f))
                              .SetName("_titlestarsBackGlow")
                              .AppendTo(*this)
                              .Ref();
    _starsLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(70.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;center:0;top:0;z-index:10;")
            .SetColor(core::Vec4(0.9843f, 0.9647f, 0.6235f, 0.0f))
            .SetName("_starsLabel")
            .AppendTo(*this)
            .Ref();
    _starsLabel->SetTextByID("game.result.stars");
    _starsValue = UI::New<Tarvok::GUI::Helpers::AccrualLabel>(UIParams::mainFont(), Points(105.0f),
                                                              UI::TextAlign::center, UI::TextVAlign::bottom);
    _starsValue->SetIconedText("<icon>0", main["icon.star.large"], Points(6.0f), Points(10.0f))
        .Style("width:100%;center:-20;top:200;z-index:10;")
        .SetColor(core::Vec4(1.0f, 0.949f, 0.098f, 0.0f))
        .SetName("_starsValue")
        .AppendTo(*this);
    if (auto* icon = _starsValue->Icon()) icon->SetOpacity(0.0f);
    // With no stars there is nothing to double, so no button is made and later code has to allow
    // for null.
    if (_starsCollected > 0) {
        _buttonAdvStars = UI::New<AdvStarsButton>("X2");
        _buttonAdvStars->Style("center:0;bottom:0;").AppendTo(*this);
        _buttonAdvStars->Hide();
        _buttonAdvStars->SetAction(core::Keep(this, [](StarsBlock& self) { self.GetAdvStart(); }), true);
    }
    if (Progress::Game::HasState()) Progress::Game::State().Stat().LogRewardSpot(PLACING_NAME);
}

// Returns the time at which the doubling button is due, measured like startTime. With startTime
// 1.0 and one known booster, the labels appear at 1.0, the count runs from 1.2 to 1.9, the booster
// step starts at 2.95 and the button comes at 5.45. The result is the same when there is no
// button.
float StarsBlock::ShowAnim(float startTime) {
    Timer::Create(startTime,
                  core::Weakly(this,
                               [](StarsBlock& self) {
                                   self._starsLabel->Animate(0.15f,
                                                             {core::Make<UI::Animations::Center>(0.0f),
                                                              core::Make<UI::Animations::Opacity>(1.0f)});
                                   Tarvok::GUI::FadeTo(*self._titlestarsBackGlow, 0.18f, 0.2f);
                                   self._starsValue->Appear();
                               }),
                  "show stars");
    Timer::Create(startTime + 0.2f,
                  core::Weakly(this,
                               [](StarsBlock& self) {
                                   self._starsValue->StartAccrual(0.7f, kTemplate, 0, self._starsCollected);
                                   Nimbra::Common::SoundManager::PlayIntarface(UIParams::accrualSound(), 1.0f,
                                                                               true, 0.8f, 0.7f);
                               }),
                  "accrual stars");
    // Each step counts on from where the one before it stopped, beginning with the unboosted
    // stars.
    int running = _starsCollected;
    // Starting again from 1 keeps a repeated call from adding the boosters twice.
    _starsModiFactor = 1.0f;
    float boosterTime = startTime + 0.2f + 1.75f;
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    Tarvok::Battle::Core::LevelProgress* progress = level ? level->LevelProgress() : nullptr;
    if (progress) {
        for (const Tarvok::Battle::Core::StarAccrualModification& modification :
             progress->StarAccrualModifications) {
            auto visual = VisualAccrualStarsModificator::Create(&modification, *this, true);
            // Factors add up and do not multiply: two of 0.3 give 1.6, not 1.69. The sum comes
            // before the visual check, so a factor without a visual is counted in with the next
            // visible step.
            _starsModiFactor += modification.Factor;
            // A kind without a visual still counts, without its step.
            if (!visual) continue;
            const int target = Modified(progress->StarsCollected, _starsModiFactor);
            const float animTime = visual->AnimTime();
            // The timer needs a plain pointer because ownership moves to _visuals; the object
            // itself stays put when the vector grows.
            VisualAccrualStarsModificator* raw = visual.get();
            _visuals.push_back(std::move(visual));
            Timer::Create(boosterTime,
                          core::Weakly(this,
                                       [raw, running, target, animTime](StarsBlock& self) {
                                           raw->ShowStarsAnimation();
                                           self._starsValue->StartAccrual(animTime, kTemplate, running,
                                                                          target);
                                       }),
                          "AccrualStarsModificationTimer");
            running = target;
            boosterTime += animTime + 1.5f;
        }
    }
    Timer::Create(boosterTime,
                  core::Weakly(this,
                               [](StarsBlock& self) {
                                   // The button is missing for a battle without stars, and
                                   // GetAdvStart sets it to null after a doubling.
                                   if (!self._buttonAdvStars) return;
                                   self._buttonAdvStars->Show();
                                   self._buttonAdvStars->Appear();
                               }),
                  "show _buttonAdvStars");
    return boosterTime;
}

void StarsBlock::GetAdvStart() {
    if (!AdsProvider::HasActive()) return;
    AdsProvider::active().Rewarded().Start(
        core::Keep(this,
                   [](StarsBlock& self, VideoViewResult result) {
                       // A video not watched to the end leaves the button in place, so the player
                       // can try again.
                       if (result != VideoViewResult::Complited) return;
                       // The button goes before the count starts, so one completed video gives one
                       // doubling.
                       Nimbra::UI::GUI::Release(self._buttonAdvStars);
                       self._buttonAdvStars = nullptr;
                       // Doubling starts from the boosted figure: if Modified gives 130, the label
                       // runs from 130 to 260.
                       const int start = Modified(self._starsCollected, self._starsModiFactor);
                       self._starsValue->StartAccrual(0.8f, kTemplate, start, start * 2);
                       // The count above is display; this call passes the doubling on to the
                       // player's progress, and is left out if the front end has gone.
                       if (auto* level = self._level.Get()) level->PlayerProgress().DoubleStars();
                   }),
        PLACING_NAME);
}

} // namespace Tarvok::Emvironments::Battle
