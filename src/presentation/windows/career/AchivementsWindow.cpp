/*
 * Builds the achievements screen: a rank header over a vertical scroller of achievement blocks.
 * The header binds to the player's level and progress, so its icon, name and bar are set from
 * callbacks, while the blocks are made once from the pilot's collection. The window's SetUp
 * creates and places everything first and then starts the entrance: title, header, and a timer per
 * block. The header's glow, icon and labels begin at opacity 0 and come into view through Appear,
 * which needs the elements made in SetUp.
 */
#include "presentation/windows/career/AchivementsWindow.h"

#include "core/Deferred.h"
#include "domain/progress/career/AchievementConfig.h"
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PlayerRank.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/common/Timer.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/windows/career/AchivementBlocks.h"
#include "presentation/windows/career/AchivementProgressBar.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Timer;

namespace {
UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

AchivementsRank::AchivementsRank(Progress::IPlayerRank& rank, Progress::IRangInfoProvider& rankProvider)
    : _rank(&rank)
    , _rankProvider(&rankProvider) {}

AchivementsRank::~AchivementsRank() = default;

void AchivementsRank::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:500;").SetName("AchivementsRank");
    _glowBack = UI::New<UI::TexturedRect>()
                    ->SetSprite(UI::Atlas::Sprite("home", "circle.glow"))
                    .Style("middle:-25;center:-300;width:900;height:700;opacity:0;")
                    .SetName("_glowBack")
                    .AppendTo(*this)
                    .Ref();
    _icon = UI::New<UI::TexturedRect>()
                ->Style("top:160;center:-300;z-index:5;opacity:0;")
                .SetName("_icon")
                .AppendTo(*this)
                .Ref();
    _rankLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(60.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:185;center:210;width:100%;z-index:5;opacity:0;")
            .SetName("_rangLabel")
            .AppendTo(*this)
            .Ref();
    _rankLabel->SetTextByID("achivement.rank.newbie");
    _progressBar = UI::New<AchivementProgressBar>(0, 0, 10);
    _progressBar->Style("top:275;center:210;z-index:5;").SetName("_progressBar").AppendTo(*this);
    _rankDescLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(28.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:345;center:210;width:100%;z-index:5;opacity:0;")
            .SetName("_rankDescLabel")
            .AppendTo(*this)
            .Ref();
    _rankDescLabel->SetTextByID("achievement.description");
    // The callbacks use _icon, _rankLabel and _progressBar, so those are created before anything
    // is bound. The level is the key into the rank provider, whose config supplies both icon and
    // name, so the two change together.
    BindWhileAlive(*this, _rank->Level(), [this](int level) {
        const Progress::PlayerRankConfig& config = _rankProvider->GetRangConfig(level);
        Common::LazyTexture::For(config.IconRect())->SimpleBindTo(*_icon, 1.0f);
        _rankLabel->SetTextByID(config.NameLocalID());
    });
    BindWhileAlive(*this, _rank->Progress(), [this](const Progress::RankProgress& p) {
        _progressBar->SetProgress(p.Progress, p.Min, p.Max, true);
    });
}

void AchivementsRank::Appear() {
    const float place = top().value;
    Top(place - 40.0f);
    Animate(0.2f, {core::Make<UI::Animations::Top>(place)});
    FadeTo(*_glowBack, 0.9f, 0.2f);
    // The refs have different element types, so the casts give the braced list one pointer type to
    // loop over.
    for (UI::Element* e :
         {static_cast<UI::Element*>(_icon.Get()), static_cast<UI::Element*>(_rankLabel.Get()),
          static_cast<UI::Element*>(_rankDescLabel.Get())})
        FadeTo(*e, 1.0f, 0.2f);
    _progressBar->Appear();
}

AchivementsWindow::AchivementsWindow()
    : SceneOverridedWindow(true) {}

AchivementsWindow::~AchivementsWindow() = default;

void AchivementsWindow::SetUp() {
    SceneOverridedWindow::SetUp();
    titleLabel().Hide();
    // Keeps the back button below the title line, which gets z-index 50. The button may be absent,
    // hence the check.
    if (backButton()) backButton()->ZIndex(35);
    SetName("TasksWindow");
    Progress::AchivementsCollection& achivements = Progress::Game::State().Pilot().Achivements();
    SetNewStyle();

    _titleLine =
        UI::New<Helpers::TitleLine>(Helpers::TitleLineStyle::LargeGradient, "achivement.title", true);
    _titleLine->Top(280.0f).ZIndex(50).AppendTo(*this);
    _achievHolder = UI::New<UI::ScrollingZoneVertical>();
    _achievHolder->Style("top:795;center:14;width:100%;height:1380;")
        .SetName("_achievHolder")
        .AppendTo(*this);
    _tasksRank = UI::New<AchivementsRank>(achivements.Rank(), achivements.RankProvider());
    _tasksRank->Style("top:308;center:0;").AppendTo(*this);
    // Stays 0 for an empty collection, so the scroller still gets the height of one block.
    float lastTop = 0.0f;
    for (size_t i = 0; i < achivements.Achivements().size(); ++i) {
        auto block = UI::New<AchivementBlock>(*achivements.Achivements()[i]);
        lastTop = kBlockStep * static_cast<float>(i);
        block->Center(0.0f).Top(lastTop).AppendTo(*_achievHolder);
        _achivementBlocks.push_back(block);
    }
    // The content ends at the last block's top plus its full height: with seven blocks, 6 * 322 +
    // 341 = 2273 points, then multiplied by pointScale.
    _achievHolder->scrollingZoneSize((lastTop + kBlockHeight) * UI::Metrics::pointScale);

    _titleLine->ShowAnimation();
    _tasksRank->Appear();
    for (size_t i = 0; i < _achivementBlocks.size(); ++i) {
        // Staggers the entrance: block 0 appears after 0.2 seconds, block 1 after 0.25, block 6
        // after 0.5. The callback refers to the block weakly, because the window can be closed
        // while timers are pending.
        Timer::Create(
            0.2f + 0.05f * static_cast<float>(i),
            core::Weakly(_achivementBlocks[i].Get(), [](AchivementBlock& block) { block.Appear(); }),
            "Timer Appear _achivementBlock[" + std::to_string(i) + "]");
    }
}

} // namespace Tarvok::GUI::Components
