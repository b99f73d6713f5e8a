/*
 * Plays the level-complete screen in a loop without a battle behind it. SetUp builds everything
 * transparent, starts the results block and then the fades. When the results block finishes,
 * CheckUnlockDifficulty swaps in the difficulty block, and when that finishes, Exit removes the
 * screen and has a timer build the next one. The blocks get a null level.
 */
#include "battle/screens/preview/BattleComplited_Test.h"

#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "gui/kit/params/Fades.h"
#include "gui/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Nimbra::Common::Timer;
using Tarvok::GUI::UIParams;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

void BattleComplited_Test::SetUp() {
    QuadApi::SetUp();
    if (auto texture = Nimbra::Common::Utillities::LoadResource<engine::Texture>("ui/menu.back"))
        SetTexture(texture);
    Style("width:100%;height:100%;z-index:100;")
        .SetName("BattleComplited_Test")
        .SetOpacity(0.0f)
        .AppendToRoot();
    // Parent of both labels, so it is built first and its slide carries them along. It starts
    // above its resting place with zero alpha.
    _titleBackGlow =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Get("main")["slot.back.glow"], UI::SpriteSetMode::textureAndSize)
            .Style("width:1200;height:450;center:0;middle:-1100;")
            .SetColor(core::Vec4(0.0f, 1.0f, 0.0f, 0.0f))
            .SetName("_titleBackGlow")
            .AppendTo(*this)
            .Ref();
    _mainResultTitle =
        UI::New<UI::Label>(UIParams::titleFont(), Points(62.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:150;z-index:5;")
            .SetColor(core::Vec4(0.9255f, 0.8902f, 0.4039f, 0.0f))
            .AppendTo(*_titleBackGlow)
            .Ref();
    // The function puts a solid block character and a space in front of the looked-up text.
    _mainResultTitle->SetTextByID("game.result.title.complete",
                                  [](const std::string& s) { return "\u2588 " + s; });
    _levelName =
        UI::New<UI::Label>(UIParams::titleFont(), Points(47.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:260;z-index:5;")
            .SetColor(core::Vec4(0.7725f, 0.8745f, 1.0f, 0.0f))
            .AppendTo(*_titleBackGlow)
            .Ref();
    // A fixed level name, since there is no level to ask.
    _levelName->SetTextByID("level.company_1_04.name");
    StartResults();
    Animate(0.4f, {core::Make<UI::Animations::Opacity>(1.0f)});
    // Moves the glow by 165, from -1100 to -935, with the title fading in over the same 0.3 s.
    _titleBackGlow->Animate(0.3f, {core::Make<UI::Animations::Middle>(-935.0f)});
    Tarvok::GUI::FadeTo(*_mainResultTitle, 1.0f, 0.3f);
    // Fires 0.05 s before the slide ends, so the level name appears as the title settles. The glow
    // stops at 0.15 alpha to stay faint behind the text.
    Timer::Create(0.25f,
                  core::Weakly(this,
                               [](BattleComplited_Test& self) {
                                   Tarvok::GUI::FadeTo(*self._titleBackGlow, 0.15f, 0.5f);
                                   Tarvok::GUI::FadeTo(*self._levelName, 1.0f, 0.4f);
                               }),
                  "show _levelName");
}

void BattleComplited_Test::StartResults() {
    _questBlock = UI::New<ResultsBlock>(
        nullptr, core::Weakly(this, [](BattleComplited_Test& self) { self.CheckUnlockDifficulty(); }));
    _questBlock->AppendTo(*this);
    _questBlock->ShowAnimation();
}

void BattleComplited_Test::Get() { StartResults(); }

void BattleComplited_Test::CheckUnlockDifficulty() {
    // The finished block goes before its successor is added, so the two never overlap.
    UI::GUI::Release(_questBlock);
    _unlockLevelDifficulityBlock = UI::New<UnlockLevelDifficulityBlock>(
        nullptr, core::Weakly(this, [](BattleComplited_Test& self) { self.Exit(); }));
    _unlockLevelDifficulityBlock->AppendTo(*this);
    _unlockLevelDifficulityBlock->ShowAnimation();
}

void BattleComplited_Test::Exit() {
    Remove();
    // The function captures nothing, because this screen has already been removed when the second
    // is up.
    Timer::Create(
        1.0f, [] { UI::New<BattleComplited_Test>()->ZIndex(kRestartDepth); }, "");
}

} // namespace Tarvok::Emvironments::Battle
