/*
 * Builds every part of the page invisible in SetUp and reveals the parts on a timetable in
 * ShowAnimation, which therefore has to be called after SetUp. The difficulty given to the
 * constructor selects both the text and the icon. The OK button passes the tap on to the caller's
 * callback, which is held until the block is released.
 */
#include "apart/battlescreens/preview/UnlockLevelDifficulityBlock.h"

#include "core/Deferred.h"
#include "framework/common/Timer.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Nimbra::Common::Timer;
using Tarvok::GUI::UIParams;

namespace {

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// The name becomes part of a text ID and of a sprite name, so its spelling must match both. Medium
// gives "select.mission.difficulty.Medium" and "icon.difficulty.Medium". The return after the
// switch covers a value outside the enumerators.
std::string DifficultyName(Model::Difficulty difficulty) {
    switch (difficulty) {
    case Model::Difficulty::Normal:
        return "Normal";
    case Model::Difficulty::Medium:
        return "Medium";
    case Model::Difficulty::Hard:
        return "Hard";
    case Model::Difficulty::Nightmare:
        return "Nightmare";
    }
    return "Normal";
}

} // namespace

UnlockLevelDifficulityBlock::UnlockLevelDifficulityBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd* level,
                                                         std::function<void()> okAction,
                                                         Model::Difficulty difficulty)
    : _okAction(std::move(okAction))
    , _level(level)
    , _difficulty(difficulty) {}

void UnlockLevelDifficulityBlock::SetUp() {
    Chain::SetUp();
    Style("top:0;center:0;width:100%;height:100%;").SetName("Unlock Difficulity Block");
    _lock = UI::New<Tarvok::GUI::Helpers::AnimatedLock>();
    // The alpha of 0 keeps the lock unseen until ShowAnimation calls Appear.
    _lock->SetLockColor(core::Vec4(1.0f, 0.9804f, 0.7686f, 0.0f));
    _lock->Middle(-375.0f).Center(0.0f).AppendTo(*this);
    // The glow fills this holder at 100% of its width and height, so animating the holder's size
    // stretches the glow with it.
    _rewardBackGlowHolder = UI::New<UI::Rect>()
                                ->Style("middle:-90;center:0;width:100;height:100;")
                                .SetName("_rewardBackGlowHolder")
                                .AppendTo(*this)
                                .Ref();
    _rewardBackGlow =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Get("home")["event.reward.backglow"], UI::SpriteSetMode::textureAndSize)
            .Style("width:100%;height:100%;middle:0;center:0;opacity:0;")
            .SetName("_rewardBackGlow")
            .AppendTo(*_rewardBackGlowHolder)
            .Ref();
    _unlockedLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Points(52.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("middle:-240;center:0;width:800;opacity:0;")
            .SetName("_unlockedLabel")
            .AppendTo(*this)
            .Ref();
    _unlockedLabel->SetLineHeight(1.2f);
    _unlockedLabel->SetTextByID("game.result.difficulty.unlocked");
    const std::string name = DifficultyName(_difficulty);
    _diffLabel = UI::New<Tarvok::GUI::Helpers::IconedLabel>(UIParams::mainFont(), Points(75.0f),
                                                            UI::TextAlign::center);
    _diffLabel
        ->SetIconedTextByID("select.mission.difficulty." + name, "<icon>string",
                            UI::Atlas::Get("main")["icon.difficulty." + name], Points(0.0f), Points(0.0f))
        .Style("middle:-45;center:-12;opacity:0;")
        .SetName("_diffLabel")
        .AppendTo(*this);
    // The icon has a colour of its own, so it starts at alpha 0 here and gets its own fade in
    // ShowAnimation. The label may have no icon.
    if (auto* icon = _diffLabel->Icon()) icon->SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    _buttonOk = UI::New<Tarvok::GUI::Components::LabelButton>(
        Tarvok::GUI::Components::ButtonStyles::LightBlueButton, 45.0f, "button.ok", true);
    _buttonOk->Style("center:0;middle:945;width:400;height:160;z-index:50;")
        .SetName("_buttonOk")
        .AppendTo(*this);
    // Hidden until the last timer, so the page cannot be confirmed while the lock is still
    // opening.
    _buttonOk->Hide();
    _buttonOk->SetAction(core::Keep(this,
                                    [](UnlockLevelDifficulityBlock& self) {
                                        if (self._okAction) self._okAction();
                                    }),
                         true);
}

// Drops the callback together with whatever it captured; the check in the button's action then
// makes a late tap do nothing.
void UnlockLevelDifficulityBlock::OnRelease() {
    Chain::OnRelease();
    _okAction = nullptr;
}

// Starts everything at once and orders it by delays in seconds: the glow from 0, the lock and
// texts at 0.3, the unlocking at 1.0 and the button at 1.4. The delays are independent timers, so
// changing one duration does not move the later steps.
void UnlockLevelDifficulityBlock::ShowAnimation() {
    Tarvok::GUI::FadeTo(*_rewardBackGlow, 0.21f, 0.3f);
    _rewardBackGlowHolder->Animate(0.2f, {core::Make<UI::Animations::Width>(1200.0f)});
    // The delay equals the length of the width animation, so the glow first spreads sideways to
    // 1200 and then grows to its height of 1400, ending at 0.4.
    Timer::Create(0.2f,
                  core::Weakly(this,
                               [](UnlockLevelDifficulityBlock& self) {
                                   self._rewardBackGlowHolder->Animate(
                                       0.2f, {core::Make<UI::Animations::Height>(1400.0f)});
                               }),
                  "_rewardBackGlow anim");
    Timer::Create(0.3f,
                  core::Weakly(this,
                               [](UnlockLevelDifficulityBlock& self) {
                                   self._lock->Appear();
                                   Tarvok::GUI::FadeTo(*self._unlockedLabel, 1.0f, 0.3f);
                                   Tarvok::GUI::FadeTo(*self._diffLabel, 1.0f, 0.3f);
                                   if (auto* icon = self._diffLabel->Icon())
                                       Tarvok::GUI::FadeTo(*icon, 1.0f, 0.3f);
                               }),
                  "show _lock");
    // The fades begun at 0.3 end at 0.6, which leaves the closed lock in full view for 0.4 seconds
    // before it opens.
    Timer::Create(
        1.0f, core::Weakly(this, [](UnlockLevelDifficulityBlock& self) { self._lock->UnlockAnimation(); }),
        "show UnlockAnimation");
    Timer::Create(1.4f,
                  core::Weakly(this,
                               [](UnlockLevelDifficulityBlock& self) {
                                   self._buttonOk->Show();
                                   self._buttonOk->Appear();
                               }),
                  "show _buttonOk");
}

} // namespace Tarvok::Emvironments::Battle
