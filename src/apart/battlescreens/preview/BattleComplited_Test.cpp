/*
 * Runs the preview as a chain of callbacks, where each block is created with the one that opens
 * the next. SetUp enters the chain at the rewards or, if there are none, directly at the results.
 * Get and CheckUnlockDifficulty release the finished block before they build its successor, and
 * Exit closes the loop by creating a fresh screen from a timer.
 */
#include "apart/battlescreens/preview/BattleComplited_Test.h"

#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "framework/common/Timer.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/ScreenSized.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Nimbra::Common::Timer;

void BattleComplited_Test::SetUp() {
    QuadApi::SetUp();
    if (auto texture = Nimbra::UI::LoadScreenPicture("ui/menu.back")) SetTexture(texture);
    Style("width:100%;height:100%;z-index:100;")
        .SetName("BattleComplited_Test")
        .SetOpacity(0.0f)
        .AppendToRoot();
    _title.Create(*this, "level.company_1_04.name");
    // The sample rewards come first when they can be read, as after a battle that collected some.
    auto rewards =
        UI::New<RewadsBlock>(nullptr, core::Weakly(this, [](BattleComplited_Test& self) { self.Get(); }));
    // A block without rewards is dropped before it is stored, so Rewards() stays null on this
    // path.
    if (rewards->Rewards().empty()) {
        rewards->Remove();
        StartResults();
    } else {
        _rewadsBlock = rewards;
        _rewadsBlock->AppendTo(*this);
        _rewadsBlock->ShowAnimation();
    }
    Animate(0.4f, {core::Make<UI::Animations::Opacity>(1.0f)});
    _title.Show();
}

void BattleComplited_Test::StartResults() {
    _questBlock = UI::New<ResultsBlock>(
        nullptr, core::Weakly(this, [](BattleComplited_Test& self) { self.CheckUnlockDifficulty(); }));
    _questBlock->AppendTo(*this);
    _questBlock->ShowAnimation();
}

void BattleComplited_Test::Get() {
    // _rewadsBlock is set only when SetUp found rewards, hence the check.
    if (_rewadsBlock) UI::GUI::Release(_rewadsBlock);
    StartResults();
}

void BattleComplited_Test::CheckUnlockDifficulty() {
    UI::GUI::Release(_questBlock);
    _unlockLevelDifficulityBlock = UI::New<UnlockLevelDifficulityBlock>(
        nullptr, core::Weakly(this, [](BattleComplited_Test& self) { self.Exit(); }));
    _unlockLevelDifficulityBlock->AppendTo(*this);
    _unlockLevelDifficulityBlock->ShowAnimation();
}

void BattleComplited_Test::Exit() {
    Remove();
    // The timer's function captures nothing, so it does not depend on the screen removed just
    // above.
    Timer::Create(
        1.0f, [] { UI::New<BattleComplited_Test>()->ZIndex(kRestartDepth); }, "");
}

} // namespace Tarvok::Emvironments::Battle
