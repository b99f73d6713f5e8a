/*
 * Supplies the pages shown after a battle and the helpers they share. The results page turns the
 * battle's progress into figures, builds one line for each, then plays the lines in a staggered
 * order before the stars and the OK button. The rewards page lays out reward icons in rows of up
 * to four above a button that calls its owner back. Both pages hold the level weakly and fall back
 * to sample data without one. Setup has to come before the animation, whose timers use the widgets
 * built there.
 */
#include "presentation/battlescreens/results/ResultBlocks.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardTemplates.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Timer.h"
#include "framework/localization/Localization.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"

#include <algorithm>

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Nimbra::Advertisement::AdsProvider;
using Nimbra::Advertisement::VideoViewResult;
using Nimbra::Common::Timer;
using Tarvok::GUI::UIParams;
using Tarvok::GUI::Components::ButtonStyles;
using Tarvok::GUI::Components::LabelButton;

namespace {

// Serves as both the column and the row distance of the icon grid. BattleFailed.cpp has a constant
// of the same name and value to place its button under the grid, so the two have to change
// together.
constexpr float kRewardStep = 286.0f;
constexpr float kRewardScale = 0.93f;
constexpr float kFirstLineTop = 578.0f;
constexpr float kLineStep = 148.0f;
constexpr float kLineInterval = 0.2f;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

} // namespace

// Centres every row on its own number of icons. For six rewards the first row has four, at -429,
// -143, 143 and 429; the second has two, at -143 and 143. The offsets are relative to the parent's
// centre, so a lone icon gets 0.
RewardPlace PlaceReward(int index, int count) {
    const int fullRows = count / 4;
    const int inLastRow = count % 4;
    // The test for a remainder matters when the count divides by four: eight rewards leave 0 in
    // the last row, and using that as the row size would make the modulo below divide by zero.
    const int n = (index >= fullRows * 4 && inLastRow > 0) ? inLastRow : 4;
    const int c = index % n;
    return {(static_cast<float>(c) - (static_cast<float>(n) / 2.0f - 0.5f)) * kRewardStep, index / 4};
}

std::vector<core::Ref<UI::Element>>
AddRewardIcons(UI::Element& parent, const Tarvok::Battle::Core::RewardList& rewards, float top) {
    std::vector<core::Ref<UI::Element>> icons;
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i) {
        core::Ref<Progress::Reward> reward(
            dynamic_cast<Progress::Reward*>(rewards[static_cast<size_t>(i)].Get()));
        // Entries that are not a Progress::Reward, and rewards for which no icon could be made,
        // are skipped. The returned list can therefore be shorter than the rewards.
        if (!reward) continue;
        core::Ref<UI::Element> icon = Tarvok::Common::RewardIconCompact::Create(reward, kRewardScale);
        if (!icon) continue;
        // The place comes from the reward's index and the full count, not from the icons made so
        // far, so a skipped reward leaves a gap and the others keep their places.
        const RewardPlace place = PlaceReward(i, count);
        icon->Top(top + kRewardStep * static_cast<float>(place.row)).Center(place.center).AppendTo(parent);
        icons.push_back(icon);
    }
    return icons;
}

// Makes a numeric line: the value counts up through the template, and a maximum above zero also
// gives it a progress bar.
GameResultLine::GameResultLine(std::string nameStringID, std::string stringTemplate, int intValue,
                               int maxIntValue)
    : _intValue(intValue)
    , _maxIntValue(maxIntValue)
    , _nameStringID(std::move(nameStringID))
    , _stringTemplate(std::move(stringTemplate)) {}

// Makes a yes-or-no line: the text is shown as given, without counting, and the flag decides
// whether the bar fills.
GameResultLine::GameResultLine(std::string nameStringID, std::string stringValue, bool taked)
    : _nameStringID(std::move(nameStringID))
    , _taked(taked)
    , _isBoolValue(true)
    , _stringValue(std::move(stringValue)) {}

// Leaves every part collapsed or transparent: the back has no width, the bar stands at 0% and the
// labels have zero alpha. The line shows nothing until ShowAnimation runs.
void GameResultLine::SetUp() {
    Chain::SetUp();
    Width(1100.0f).Height(95.0f).SetName("LINE " + _nameStringID);
    _back = UI::New<UI::TexturedRect>()
                ->Style("width:0;height:100%;center:0;middle:0;")
                .SetColor(core::Vec4(0.0f, 0.2078f, 0.4353f, 0.0f))
                .SetName("_resu_backltBack")
                .AppendTo(*this)
                .Ref();
    // The bar is a child of the back and measured in percent, so a width of 100 fills the back and
    // not the screen.
    _backProgress = UI::New<UI::TexturedRect>()
                        ->Style("width:0%;height:100%;left:0;top:0;")
                        .SetColor(core::Vec4(0.4392f, 0.651f, 0.8745f, 1.0f))
                        .SetName("_resu_backltBack")
                        .AppendTo(*_back)
                        .Ref();
    _nameLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(44.0f), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("width:100%;left:325;top:21;z-index:5;")
            .SetColor(core::Vec4(0.9882f, 0.9608f, 0.6118f, 0.0f))
            .SetName("_nameLabel")
            .AppendTo(*this)
            .Ref();
    _nameLabel->SetTextByID(_nameStringID);
    _valueLabel = UI::New<Tarvok::GUI::Helpers::AccrualLabel>(UIParams::titleFont(), Points(74.0f),
                                                              UI::TextAlign::right, UI::TextVAlign::top);
    _valueLabel->Style("width:100%;right:112;top:2;z-index:5;")
        .SetColor(core::Vec4(1.0f, 0.949f, 0.098f, 0.0f))
        .SetName("_valueLabel")
        .AppendTo(*this);
    _valueLabel->SetText(_stringValue);
}

GameResultLine& GameResultLine::SetValueIcon(const UI::AtlasSprite& iconSprite) {
    // ShowAnimation reads this flag before fading the icon. A line without an icon leaves
    // _valueIcon null, so the flag and the widget have to be set together.
    _setIcon = true;
    _iconSprite = iconSprite;
    _valueIcon = UI::New<UI::TexturedRect>()
                     ->SetSprite(_iconSprite, UI::SpriteSetMode::textureAndSize)
                     .Style("left:990;middle:5;color:#fff0;z-index:5;")
                     .SetName("_valueIcon")
                     .AppendTo(*this)
                     .Ref();
    return *this;
}

// Works only on a line that has been set up, because SetUp creates the value label.
GameResultLine& GameResultLine::LabelRight(int value) {
    _valueLabel->Right(static_cast<float>(value));
    return *this;
}

// Plays one line in three steps. The back opens from 0.3 to 0.55 seconds, the name and value fade
// in from 0.55, and the counting and the bar start together at 0.82, when the texts have finished
// fading. The times are relative to this call, so the caller staggers lines by delaying the call.
void GameResultLine::ShowAnimation() {
    Timer::Create(0.3f,
                  core::Weakly(this,
                               [](GameResultLine& self) {
                                   self._back->Animate(0.25f, {core::Make<UI::Animations::Width>(1100.0f),
                                                               core::Make<UI::Animations::Opacity>(1.0f)});
                                   Nimbra::Common::SoundManager::PlayIntarface(UIParams::sweepSound(), 1.0f,
                                                                               false, 0.0f, 1.2f);
                               }),
                  "show results");
    Timer::Create(0.55f,
                  core::Weakly(this,
                               [](GameResultLine& self) {
                                   self._nameLabel->Animate(0.15f,
                                                            {core::Make<UI::Animations::Left>(25.0f),
                                                             core::Make<UI::Animations::Opacity>(1.0f)});
                               }),
                  "show name");
    Timer::Create(0.55f,
                  core::Weakly(this,
                               [](GameResultLine& self) {
                                   Tarvok::GUI::FadeTo(*self._valueLabel, 1.0f, 0.15f);
                                   if (self._setIcon) Tarvok::GUI::FadeTo(*self._valueIcon, 1.0f, 0.15f);
                               }),
                  "show value");
    if (!_isBoolValue) {
        Timer::Create(0.82f,
                      core::Weakly(this,
                                   [](GameResultLine& self) {
                                       self._valueLabel->StartAccrual(0.5f, self._stringTemplate, 0,
                                                                      self._intValue);
                                       Nimbra::Common::SoundManager::PlayIntarface(UIParams::accrualSound(),
                                                                                   1.0f, true, 0.5f, 1.2f);
                                   }),
                      "accrual value");
        // A line without a maximum has no bar, and the test also keeps the division below from
        // dividing by zero.
        if (_maxIntValue > 0) {
            Timer::Create(0.82f,
                          core::Weakly(this,
                                       [](GameResultLine& self) {
                                           // The share is a percentage capped at 100, so a value
                                           // above its maximum cannot push the bar past the back.
                                           // A multiplier of 3 out of 4 fills 75.
                                           const float share =
                                               std::min(static_cast<float>(self._intValue) * 100.0f /
                                                            static_cast<float>(self._maxIntValue),
                                                        100.0f);
                                           self._backProgress->Animate(
                                               0.5f, {core::Make<UI::Animations::Width>(share)});
                                       }),
                          "progress anim");
        }
    } else if (_taked) {
        Timer::Create(0.82f,
                      core::Weakly(this,
                                   [](GameResultLine& self) {
                                       self._backProgress->Animate(
                                           0.5f, {core::Make<UI::Animations::Width>(100.0f)});
                                   }),
                      "bool progress anim");
    }
}

// Derives every figure from the battle's counters. The conversion to int drops the fraction, so
// 199 of 200 enemies gives 99 and not 100, and the bonus for destroying all of them is not earned
// by rounding.
ResultFigures ResultFigures::From(const Tarvok::Battle::Core::LevelProgress& progress) {
    ResultFigures f;
    // With no enemy the share stays 0 instead of dividing by nothing.
    if (progress.SpawnedEnemyCount > 0)
        f.percentDestroedEnemies = static_cast<int>(static_cast<float>(progress.DestroyedEnemyCount) *
                                                    100.0f / static_cast<float>(progress.SpawnedEnemyCount));
    f.noDamage = !progress.Hited;
    f.score = progress.Scores;
    f.agentSaved = progress.AgentsSaved;
    f.agentCount = progress.AgentsSpawned;
    // The maximum is the base of 1 plus one for each bonus on offer: all enemies destroyed, no
    // damage and, only in battles with agents, all agents saved.
    f.maxMultiplier = progress.AgentsSpawned > 0 ? 4 : 3;
    f.multiplier = 1;
    // Without the first test a battle with no agents would pass as 0 >= 0 and could reach 4 where
    // the maximum is 3.
    if (progress.AgentsSpawned > 0 && progress.AgentsSaved >= progress.AgentsSpawned) ++f.multiplier;
    if (f.percentDestroedEnemies >= 100) ++f.multiplier;
    if (f.noDamage) ++f.multiplier;
    // With all bonuses earned, a score of 7250 becomes 4 * 7250 = 29000, the same numbers the
    // sample page uses.
    f.totalScore = f.multiplier * f.score;
    return f;
}

// Builds rewards for previews from templates under TestRewards. Without a game state the list is
// empty. A template that raises a ConfigError is logged and left out while the rest are still
// built, so callers must accept fewer rewards than names.
Tarvok::Battle::Core::RewardList TestRewards(std::initializer_list<const char*> names) {
    Tarvok::Battle::Core::RewardList rewards;
    if (!Progress::Game::HasState()) return rewards;
    for (const char* name : names) {
        const std::string path = std::string("TestRewards/") + name;
        try {
            rewards.push_back(Progress::RewardTemplates::Create(Progress::Game::State(), path));
        } catch (const Progress::ConfigError& error) {
            core::Log::Error("Sample reward left out: {}", error.what());
        }
    }
    return rewards;
}

ResultsBlock::ResultsBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd* level, std::function<void()> exitAction)
    : _exitAction(std::move(exitAction))
    , _level(level) {}

ResultsBlock::~ResultsBlock() = default;

void ResultsBlock::SetUp() {
    Chain::SetUp();
    Style("top:0;center:0;size:100%;").SetName("ResultsBlock");
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    // Both the level and its progress are tested because InitParams dereferences both. The figures
    // have to be ready before CreateGameResult, which reads them to choose and fill the lines.
    if (level && level->LevelProgress())
        InitParams();
    else
        InitTestParams();
    CreateGameResult();
    CreateStars();
    CreateButtons();
}

void ResultsBlock::CreateGameResult() {
    const UI::Atlas& main = UI::Atlas::Get("main");
    // Places a line by the number already in the list, so the order of the calls below is the
    // order on screen and a left-out line leaves no gap. The first sits at 578 and the third at
    // 578 + 2 * 148 = 874.
    auto add = [&](core::Ref<GameResultLine> line) {
        line->Center(0.0f)
            .Top(kFirstLineTop + kLineStep * static_cast<float>(_resultList.size()))
            .AppendTo(*this);
        _resultList.push_back(std::move(line));
        // The pointer lets the caller chain the icon and label settings. The list keeps the line
        // alive, and growing the list does not move the line itself.
        return _resultList.back().Get();
    };
    const ResultFigures& f = _figures;
    // Battles without agents get five lines instead of six. In the template only {0} counts up;
    // the total after the slash is fixed text.
    if (f.agentCount > 0)
        add(UI::New<GameResultLine>("game.result.savedagents", "{0}/" + std::to_string(f.agentCount),
                                    f.agentSaved, f.agentCount))
            ->SetValueIcon(main["icon.agent"])
            .LabelRight(112);
    // The value is already a percentage, so its maximum is 100.
    add(UI::New<GameResultLine>("game.result.destroyedenemies", "{0}%", f.percentDestroedEnemies, 100))
        ->SetValueIcon(main["icon.scull"])
        .LabelRight(112);
    add(UI::New<GameResultLine>("game.result.nodamage",
                                Nimbra::Common::Localization::GetString(
                                    f.noDamage ? "game.result.nodamage.yes" : "game.result.nodamage.no"),
                                f.noDamage))
        ->SetValueIcon(main["icon.shield"])
        .LabelRight(112);
    add(UI::New<GameResultLine>("game.result.multiplier", "x{0}", f.multiplier, f.maxMultiplier))
        ->LabelRight(35);
    add(UI::New<GameResultLine>("game.result.score", f.score, 0))->LabelRight(35);
    add(UI::New<GameResultLine>("game.result.totalscore", f.totalScore, 0))->LabelRight(35);
}

void ResultsBlock::CreateStars() {
    // Without a level the block stays null, and ShowAnimation has to allow for that.
    if (Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get()) {
        _starsBlock = UI::New<StarsBlock>(*level);
        _starsBlock->AppendTo(*this);
    }
}

void ResultsBlock::CreateButtons() {
    _buttonExit = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 45.0f, "button.ok", true);
    _buttonExit->Style("center:0;middle:880;width:400;height:160;z-index:50;")
        .SetName("_buttonExit")
        .AppendTo(*this);
    _buttonExit->SetAction(core::Keep(this,
                                      [](ResultsBlock& self) {
                                          if (self._exitAction) self._exitAction();
                                      }),
                           true);
    // The button stays inactive until ShowAnimation's last timer enables it, so the page cannot be
    // confirmed through it while the lines are still playing.
    _buttonExit->SetActive(false, false);
}

void ResultsBlock::InitParams() { _figures = ResultFigures::From(*_level.Lock()->LevelProgress()); }

void ResultsBlock::InitTestParams() {
    _figures = ResultFigures{};
    _figures.percentDestroedEnemies = 100;
    _figures.noDamage = true;
    _figures.maxMultiplier = 4;
    _figures.totalScore = 29000;
    _figures.score = 7250;
    _figures.agentSaved = 12;
    _figures.agentCount = 12;
    _figures.multiplier = 4;
}

void ResultsBlock::OnRelease() {
    Chain::OnRelease();
    // The action was made by the owning screen and refers back to it, so it is dropped with the
    // page. A tap arriving later finds it empty and does nothing.
    _exitAction = nullptr;
}

float ResultsBlock::ShowResults() {
    for (size_t i = 0; i < _resultList.size(); ++i) {
        // The timer holds only a weak handle to its own line and nothing of the page, so a line
        // that has died or been removed is passed over.
        Timer::Create(
            static_cast<float>(i) * kLineInterval,
            [line = core::Weak<GameResultLine>(_resultList[i].Get())] {
                if (GameResultLine* l = line.Get(); l && !l->IsRemoved()) l->ShowAnimation();
            },
            "show result #" + std::to_string(i));
    }
    return static_cast<float>(_resultList.size()) * kLineInterval;
}

void ResultsBlock::ShowAnimation() {
    const float t = ShowResults();
    // Without a stars block the wait is simply doubled: six lines give t = 1.2 and the OK button
    // at 2.4 seconds.
    const float d = _starsBlock ? _starsBlock->ShowAnim(t) : t;
    // The OK button comes T after the doubling button, as the timeline was tuned.
    Timer::Create(t + d,
                  core::Weakly(this,
                               [](ResultsBlock& self) {
                                   self._buttonExit->Appear();
                                   self._buttonExit->SetActive(true, false);
                               }),
                  "_buttonExit Appear");
}

RewadsBlock::RewadsBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd* level, std::function<void()> getAction)
    : _getAction(std::move(getAction))
    , _level(level) {}

RewadsBlock::~RewadsBlock() = default;

void RewadsBlock::SetUp() {
    Chain::SetUp();
    Style("top:0;center:0;size:100%;").SetName("RewadsBlock");
    // The rewards have to be loaded before CreateRewards, which makes the icons from the list once
    // and does not refresh them.
    if (_level.Get())
        InitParams();
    else
        InitTestParams();
    CreateRewards();
}

void RewadsBlock::CreateRewards() {
    _rewardsTitle = UI::New<Tarvok::GUI::Helpers::TitleLine>(
        Tarvok::GUI::Helpers::TitleLineStyle::MediumGradient, "game.result.rewards", true);
    _rewardsTitle->Top(630.0f).AppendTo(*this);
    _icons = AddRewardIcons(*this, _rewards, 770.0f);
    _buttonGet = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 45.0f, "button.get", true);
    _buttonGet->Style("center:0;middle:945;width:400;height:160;z-index:50;")
        .SetName("_buttonGet")
        .AppendTo(*this);
    _buttonGet->SetAction(core::Keep(this,
                                     [](RewadsBlock& self) {
                                         if (self._getAction) self._getAction();
                                     }),
                          true);
    // Hidden until the second timer in ShowRewards, so the title comes in before the page can be
    // left through this button.
    _buttonGet->Hide();
}

void RewadsBlock::InitParams() {
    Tarvok::Battle::FrontEnd::PlayerProgresView& view = _level.Lock()->PlayerProgress();
    _rewards = view.Rewards();
    // This is a plain number taken at setup. CreateStars uses it to decide on the doubling button
    // and as the count to show when there is no level.
    _starsCollected = view.StarsCollected().Value();
}

void RewadsBlock::InitTestParams() {
    _rewards = TestRewards(
        {"rwd_res_chip", "rwd_res_electronics", "rwd_res_fiber", "rwd_res_iron", "rwd_res_engineeric_crate"});
}

void RewadsBlock::OnRelease() {
    Chain::OnRelease();
    // As on the results page, the action refers to the owning screen and goes when the page is
    // released.
    _getAction = nullptr;
}

void RewadsBlock::ShowAnimation() { ShowRewards(); }

void RewadsBlock::ShowRewards() {
    Timer::Create(0.7f, core::Weakly(this, [](RewadsBlock& self) { self._rewardsTitle->ShowAnimation(); }),
                  "show rewards");
    Timer::Create(1.0f,
                  core::Weakly(this,
                               [](RewadsBlock& self) {
                                   self._buttonGet->Show();
                                   self._buttonGet->Appear();
                               }),
                  "show _buttonGet");
}

} // namespace Tarvok::Emvironments::Battle

namespace Tarvok::Emvironments::Battle {

// With a level the stars item is given the view's own star value, otherwise the number taken at
// setup. The doubling button is built only for more than zero stars, so its pointer may stay null.
void RewadsBlock::CreateStars() {
    _starsTitle = UI::New<Tarvok::GUI::Helpers::TitleLine>(
        Tarvok::GUI::Helpers::TitleLineStyle::MediumGradient, "game.result.stars", true);
    _starsTitle->Top(335.0f).AppendTo(*this);
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    _starsItem = level ? UI::New<StarsItem>(level->PlayerProgress().StarsCollected(), 1.0f)
                       : UI::New<StarsItem>(_starsCollected, 1.0f);
    _starsItem->Top(468.0f).Center(0.0f).AppendTo(*this);
    if (_starsCollected > 0) {
        _buttonAdvStars = UI::New<AdvStarsButton>("X2");
        _buttonAdvStars->Style("center:0;middle:-407;").AppendTo(*this);
        _buttonAdvStars->Hide();
        _buttonAdvStars->SetAction(core::Keep(this, [](RewadsBlock& self) { self.GetAdvStart(); }), true);
    }
    if (Progress::Game::HasState()) Progress::Game::State().Stat().LogRewardSpot(PLACING_NAME);
}

// Both handlers test their widget when they fire, since the title exists only after CreateStars
// and the button may be absent or already used up.
void RewadsBlock::ShowStars() {
    Timer::Create(0.4f,
                  core::Weakly(this,
                               [](RewadsBlock& self) {
                                   if (self._starsTitle) self._starsTitle->ShowAnimation();
                               }),
                  "show stars");
    Timer::Create(0.55f,
                  core::Weakly(this,
                               [](RewadsBlock& self) {
                                   if (!self._buttonAdvStars) return;
                                   self._buttonAdvStars->Show();
                                   self._buttonAdvStars->Appear();
                               }),
                  "show _buttonAdvStars");
}

void RewadsBlock::GetAdvStart() {
    // Without an active provider the tap has no effect on the stars or the button.
    if (!AdsProvider::HasActive()) return;
    // The advert's result may come after the page has gone; the doubling still counts.
    AdsProvider::active().Rewarded().Start(core::Keep(this,
                                                      [](RewadsBlock& self, VideoViewResult result) {
                                                          // Only a completed view doubles the stars; after any
                                                          // other result the button stays.
                                                          if (result != VideoViewResult::Complited) return;
                                                          // The button is released and cleared before the
                                                          // doubling, so the page no longer offers it and
                                                          // ShowStars finds nothing to reveal.
                                                          UI::GUI::Release(self._buttonAdvStars);
                                                          self._buttonAdvStars = nullptr;
                                                          // The doubling is made on the battle's own view, so
                                                          // it needs the level to be alive. The flag after it
                                                          // is set either way and records that the advert was
                                                          // watched to the end.
                                                          if (auto* level = self._level.Get())
                                                              level->PlayerProgress().DoubleStars();
                                                          self._rewardDoubled = true;
                                                      }),
                                           PLACING_NAME);
}

} // namespace Tarvok::Emvironments::Battle
