/*
 * Runs the closing sequence of a won battle as one or two pages under a single title. Setup picks
 * the first page by whether the battle view holds rewards. The rewards page's button swaps it for
 * the results page, whose OK leads to the exit and hands the crediting to ResultExit. The level is
 * held weakly, so Get and Exit ask for it again and stop if it has gone.
 */
#include "presentation/battlescreens/results/BattleComplited.h"

#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/ScreenSized.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
BattleComplited::BattleComplited(Tarvok::Battle::FrontEnd::LevelFrontEnd& level,
                                 const ResultCallbacks& callbacks)
    : _level(&level)
    , onComplited(callbacks) {}

BattleComplited::~BattleComplited() = default;

void BattleComplited::SetUp() {
    QuadApi::SetUp();
    if (auto texture = Nimbra::UI::LoadScreenPicture("ui/menu.back")) SetTexture(texture);
    Style("width:100%;height:100%;z-index:100;").SetName("BattleComplited").SetOpacity(0.0f).AppendToRoot();
    CreateTitle();
    // Setup requires a live level: both branches pass its address to the page they build.
    Tarvok::Battle::FrontEnd::LevelFrontEnd& level = *_level.Lock();
    if (!level.PlayerProgress().Rewards().empty()) {
        _rewadsBlock =
            UI::New<RewadsBlock>(&level, core::Keep(this, [](BattleComplited& self) { self.Get(); }));
        _rewadsBlock->AppendTo(*this);
        _rewadsBlock->ShowAnimation();
    } else {
        _questBlock =
            UI::New<ResultsBlock>(&level, core::Keep(this, [](BattleComplited& self) { self.Exit(); }));
        _questBlock->AppendTo(*this);
        _questBlock->ShowAnimation();
    }
    ShowBack();
    ShowTitle();
}

void BattleComplited::CreateTitle() {
    const Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    _title.Create(*this, level ? "level." + level->LevelID() + ".name" : std::string());
}

void BattleComplited::ShowBack() { Animate(0.4f, {core::Make<UI::Animations::Opacity>(1.0f)}); }

void BattleComplited::ShowTitle() { _title.Show(); }

void BattleComplited::Get() {
    // The rewards page goes first, so the results page does not lie over it.
    UI::GUI::Release(_rewadsBlock);
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    if (!level) return;
    _questBlock = UI::New<ResultsBlock>(level, core::Keep(this, [](BattleComplited& self) { self.Exit(); }));
    _questBlock->AppendTo(*this);
    _questBlock->ShowAnimation();
}

void BattleComplited::Exit() {
    // A second call stops here, so one screen credits its stars and rewards once.
    if (_exited) return;
    _exited = true;
    // This strong reference lasts until Leave has returned; the credit lambda captures it by
    // reference.
    core::Ref<Tarvok::Battle::FrontEnd::LevelFrontEnd> level = _level.Lock();
    if (!level) return;
    ResultExit::Leave(
        *level,
        [&level] {
            if (Tarvok::Battle::Core::LevelProgress* progress = level->LevelProgress())
                ResultExit::CreditStars(*progress);
            ResultExit::GrantRewards(*level, "battle.reward");
        },
        onComplited);
}

void BattleComplited::OnRelease() {
    QuadApi::OnRelease();
    onComplited.clear();
}

} // namespace Tarvok::Emvironments::Battle
