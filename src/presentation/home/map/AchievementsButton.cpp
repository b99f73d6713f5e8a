/*
 * Shows the player's rank, progress and unclaimed achievements by observing the game state, and
 * opens the achievements window on a tap. SetUp creates the child elements before binding the
 * data, because the binding callbacks write straight to those elements. The icon and the title
 * start transparent and stay so until Appear is called. A timer drives the notice mark, and the
 * timer's existence is also what Blinking reports.
 */
#include "presentation/home/map/AchievementsButton.h"

#include "core/Deferred.h"
#include "domain/progress/career/AchievementConfig.h"
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PlayerRank.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/windows/career/AchivementProgressBar.h"
#include "presentation/windows/career/AchivementsWindow.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;
using Nimbra::Common::Timer;

namespace {
constexpr float kFadeSeconds = 0.15f;
// Fading in and out takes 0.3 + 0.35 = 0.65 seconds, which fits in the 0.8 second blink period.
// Keep the sum below that period, or a new blink starts before the last one has ended.
constexpr float kBlinkInSeconds = 0.3f;
constexpr float kBlinkOutSeconds = 0.35f;
constexpr float kTitlePoints = 27.0f;
} // namespace

AchievementsButton::AchievementsButton() = default;
AchievementsButton::~AchievementsButton() = default;

void AchievementsButton::SetUp() {
    Chain::SetUp();
    BaseInit();
    CreateElements();
    BindData();
}

void AchievementsButton::BaseInit() {
    Style("width:300;height:290;").SetName("AchievementsButton");
    _tapController = &AddComponent<GUI::Components::TapController>();
    _tapController->SetAction(core::Weakly(this,
                                           [](AchievementsButton& self) {
                                               // A tap that arrives after the button was removed
                                               // opens nothing.
                                               if (!self.IsRemoved())
                                                   UI::New<GUI::Components::AchivementsWindow>();
                                           }),
                              false);
    // The sound is optional: without loaded resources the button still reacts to taps, with no
    // click sound set here.
    if (Nimbra::Common::Utillities::HasResources())
        _tapController->SetClickSound(
            Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
}

void AchievementsButton::CreateElements() {
    // Begins with a general button sprite at opacity 0; ProcessLevel then binds the picture of the
    // current rank to the same element.
    _rankIcon = UI::New<UI::TexturedRect>()
                    ->SetSprite(UI::Atlas::Sprite("buttons", "button.onmain.adv") * 1.05f,
                                UI::SpriteSetMode::textureAndSize)
                    .Style("top:0;center:0;opacity:0;z-index:10;")
                    .SetName("_rankIcon")
                    .IgnoreEvents(true)
                    .AppendTo(*this)
                    .Ref();
    _nameLabel = UI::New<UI::Label>(UIParams::titleFont(), UI::Unit(kTitlePoints, UI::UnitType::points),
                                    UI::TextAlign::center, UI::TextVAlign::top)
                     ->Style("width:100%;center:0;bottom:75;opacity:0;z-index:15;")
                     .SetName("_nameLabel")
                     .IgnoreEvents(true)
                     .AppendTo(*this)
                     .Ref();
    _nameLabel->SetTextByID("achivement.title");
    _nameLabel->SDF_SetThreshold(0.4f, 0.4f);
    // Starts with placeholder values, which ProcessProgress replaces with the rank's own progress,
    // minimum and maximum.
    _progressBar = UI::New<GUI::Components::AchivementProgressBar>(0, 0, 10);
    _progressBar->Style("width:250;bottom:0;center:0;z-index:15;").SetName("_progressBar").AppendTo(*this);
    _noticeMarkIcon = UI::New<UI::TexturedRect>()
                          ->SetSprite(UI::Atlas::Sprite("main", "icon.countback"))
                          .Style("size:50;right:25;top:0;z-index:20;")
                          .SetName("_noticeMarkIcon")
                          .IgnoreEvents(true)
                          .AppendTo(*this)
                          .Ref();
    // Hidden until Notify shows it, so the mark does not appear while nothing is waiting.
    _noticeMarkIcon->Hide();
}

void AchievementsButton::ProcessProgress(const Progress::RankProgress& progress) {
    _progressBar->SetProgress(progress.Progress, progress.Min, progress.Max, true);
}

// The rank and its provider are kept as plain pointers into the game state's achievements, which
// this button does not own. Both are set before the first binding, since ProcessLevel uses the
// provider.
void AchievementsButton::BindData() {
    Progress::AchivementsCollection& achivements = Progress::Game::State().Pilot().Achivements();
    _rank = &achivements.Rank();
    _rankProvider = &achivements.RankProvider();
    GUI::BindWhileAlive(*this, _rank->Level(), [this](int level) { ProcessLevel(level); });
    GUI::BindWhileAlive(*this, _rank->Progress(),
                        [this](const Progress::RankProgress& p) { ProcessProgress(p); });
    // Follows a single flag for the whole collection, so the mark tells that something is complete
    // but not how many.
    GUI::BindWhileAlive(*this, achivements.AnyComplited(), [this](bool any) { ProcessComplitedAchiev(any); });
}

// The level is looked up in the provider for its config, and that config's icon is bound to the
// rank element at a scale of 0.75.
void AchievementsButton::ProcessLevel(int level) {
    const Progress::PlayerRankConfig& config = _rankProvider->GetRangConfig(level);
    Common::LazyTexture::For(config.IconRect())->SimpleBindTo(*_rankIcon, kRankIconScale);
}

void AchievementsButton::ProcessComplitedAchiev(bool any) {
    if (any)
        Notify();
    else
        Unnotify();
}

void AchievementsButton::Notify() {
    _noticeMarkIcon->Show();
    // Repeated calls keep the running timer. A second one would make the blinks overlap, and the
    // first could no longer be removed through _timer.
    if (_timer) return;
    _timer = Timer::Create(kBlinkPeriodSeconds,
                           core::Weakly(this, [](AchievementsButton& self) { self.Blink(); }), "", true);
}

// The fade out starts from the completion callback of the fade in, so the two never compete for
// the mark's opacity.
void AchievementsButton::Blink() {
    GUI::FadeTo(*_noticeMarkIcon, 1.0f, kBlinkInSeconds, &UIParams::smoothStop(),
                core::Weakly(this, [](AchievementsButton& self) {
                    GUI::FadeTo(*self._noticeMarkIcon, 0.0f, kBlinkOutSeconds, &UIParams::smoothStop());
                }));
}

void AchievementsButton::Unnotify() {
    _noticeMarkIcon->Hide();
    if (_timer) {
        _timer->Remove();
        // Dropping the reference as well as removing the timer lets a later Notify create a new
        // one; otherwise its check for an existing timer would return early.
        _timer.Reset();
    }
}

void AchievementsButton::OnRemove() {
    // Stops the blink timer before the base class takes the element down.
    Unnotify();
    Chain::OnRemove();
}

// Brings in the icon, the title and the bar. The notice mark is left out because its visibility
// belongs to Notify and Unnotify.
void AchievementsButton::Appear() {
    GUI::FadeTo(*_rankIcon, 1.0f, kFadeSeconds, &UIParams::smoothStop());
    GUI::FadeTo(*_nameLabel, 1.0f, kFadeSeconds, &UIParams::smoothStop());
    _progressBar->Appear();
}

} // namespace Tarvok::Emvironments::Base
