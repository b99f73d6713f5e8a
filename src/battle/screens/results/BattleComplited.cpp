/*
 * Shows the result of a completed level and then leaves the battle. SetUp builds the title and
 * picks the first block: rewards if the level gave some, otherwise the results at once. Get
 * follows the rewards block and shows the results; Exit follows the results block, credits stars
 * and rewards, and passes the callbacks on. The screen does not own the level, so the steps after
 * SetUp look it up again and check that it is still there.
 */
#include "battle/screens/results/BattleComplited.h"

#include "battle/view/level/LevelFrontEnd.h"
#include "battle/view/level/PlayerProgresView.h"
#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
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

BattleComplited::BattleComplited(Tarvok::Battle::FrontEnd::LevelFrontEnd& level,
                                 const ResultCallbacks& callbacks)
    : _level(&level)
    , onComplited(callbacks) {}

BattleComplited::~BattleComplited() = default;

void BattleComplited::SetUp() {
    QuadApi::SetUp();
    if (auto texture = Nimbra::Common::Utillities::LoadResource<engine::Texture>("ui/menu.back"))
        SetTexture(texture);
    Style("width:100%;height:100%;z-index:100;").SetName("BattleComplited").SetOpacity(0.0f).AppendToRoot();
    CreateTitle();
    // The level must be alive while the screen is being set up, as both blocks are built from it.
    Tarvok::Battle::FrontEnd::LevelFrontEnd& level = *_level.Lock();
    // With no rewards the block would be empty, so the player goes straight to the results, whose
    // callback is Exit and not Get.
    if (!level.PlayerProgress().Rewards().empty()) {
        _rewadsBlock =
            UI::New<RewadsBlock>(level, core::Keep(this, [](BattleComplited& self) { self.Get(); }));
        _rewadsBlock->AppendTo(*this);
        _rewadsBlock->ShowAnimation();
    } else {
        _questBlock =
            UI::New<ResultsBlock>(&level, core::Keep(this, [](BattleComplited& self) { self.Exit(); }));
        _questBlock->AppendTo(*this);
        _questBlock->ShowAnimation();
    }
    // The back and title animate only once the glow and labels exist, since ShowTitle dereferences
    // them.
    ShowBack();
    ShowTitle();
}

void BattleComplited::CreateTitle() {
    // The labels hang on this glow, so moving it moves the whole title. Everything here starts
    // with zero alpha for ShowTitle to fade in.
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
            .SetName("_mainResultTitle")
            .AppendTo(*_titleBackGlow)
            .Ref();
    _mainResultTitle->SetTextByID("game.result.title.complete",
                                  [](const std::string& s) { return "\u2588 " + s; });
    _levelName =
        UI::New<UI::Label>(UIParams::titleFont(), Points(47.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:260;z-index:5;")
            .SetColor(core::Vec4(0.7725f, 0.8745f, 1.0f, 0.0f))
            .SetName("_levelName")
            .AppendTo(*_titleBackGlow)
            .Ref();
    // The text key is built from the level's ID: "company_1_04" gives "level.company_1_04.name".
    // Without a level the label stays without text.
    if (auto* level = _level.Get()) _levelName->SetTextByID("level." + level->LevelID() + ".name");
}

void BattleComplited::ShowBack() { Animate(0.4f, {core::Make<UI::Animations::Opacity>(1.0f)}); }

void BattleComplited::ShowTitle() {
    _titleBackGlow->Animate(0.3f, {core::Make<UI::Animations::Middle>(-935.0f)});
    Tarvok::GUI::FadeTo(*_mainResultTitle, 1.0f, 0.3f);
    // Starts 0.05 s before the 0.3 s slide ends, so the name follows the title. It is fully
    // visible at 0.65 s, and the glow reaches its faint 0.15 at 0.75 s.
    Timer::Create(0.25f,
                  core::Weakly(this,
                               [](BattleComplited& self) {
                                   Tarvok::GUI::FadeTo(*self._titleBackGlow, 0.15f, 0.5f);
                                   Tarvok::GUI::FadeTo(*self._levelName, 1.0f, 0.4f);
                               }),
                  "show _levelName");
}

void BattleComplited::Get() {
    // Released before the level check, so the rewards block goes away even when there is no level
    // to show results for.
    UI::GUI::Release(_rewadsBlock);
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    if (!level) return;
    _questBlock = UI::New<ResultsBlock>(level, core::Keep(this, [](BattleComplited& self) { self.Exit(); }));
    _questBlock->AppendTo(*this);
    _questBlock->ShowAnimation();
}

void BattleComplited::Exit() {
    // A second call would credit the stars and grant the rewards again. The flag is set before
    // anything else runs, so a call made from inside Leave is stopped too.
    if (_exited) return;
    _exited = true;
    // Holds the level through the whole of Leave, which takes it by reference, as does the
    // function passed to it.
    core::Ref<Tarvok::Battle::FrontEnd::LevelFrontEnd> level = _level.Lock();
    if (!level) return;
    ResultExit::Leave(
        *level,
        [&level] {
            // A level may have no progress; then the stars are skipped and the rewards are still
            // granted.
            if (Tarvok::Battle::Core::LevelProgress* progress = level->LevelProgress())
                ResultExit::CreditStars(*progress);
            ResultExit::GrantRewards(*level, "battle.reward");
        },
        onComplited);
}

void BattleComplited::OnRelease() {
    QuadApi::OnRelease();
    // Drops the callbacks together with whatever they capture, so a released screen keeps nothing
    // of its caller's.
    onComplited.clear();
}

} // namespace Tarvok::Emvironments::Battle
