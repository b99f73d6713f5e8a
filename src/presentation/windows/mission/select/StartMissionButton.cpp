/*
 * Turns a tap into a battle in two stages and books the result. TryStartLevel checks that the
 * battle can be built, spends the fuel, shows the loader and sets a timer; StartAction then builds
 * the start record again, marks the difficulty and the fitting as started and pushes the battle
 * environment. The environment's two end callbacks meet in FightEnded, which judges the medals,
 * counts the win or loss and raises the signal. Strong references carry the button and the chosen
 * difficulty through the delay and the battle, so the result is booked even if the window has
 * closed.
 */
#include "presentation/windows/mission/select/StartMissionButton.h"

#include "core/Deferred.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "domain/simulation/core/LevelProgress.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/FApplication.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "framework/develop/DevTools.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "presentation/kit/windows/MessageWindow.h"
#include "presentation/windows/mission/fuel/FuelWindow.h"
#include "ui/drawables/Atlas.h"

#include <memory>
#include <utility>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Timer;

namespace {

constexpr float kCaptionSizePoints = 55.0f;
constexpr float kBackgroundScale = 0.95f;
constexpr float kArrowsLeftOpacity = 0.15f;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

} // namespace

StartMissionButton::StartMissionButton(Progress::JourneyLevelProgress& progress)
    : _progress(progress) {}

StartMissionButton::~StartMissionButton() = default;

void StartMissionButton::SetUp() {
    BottomRightButton::SetUp();
    Size(580.0f, 240.0f).SetName("StartButton");
    background_
        ->SetSprite(UI::Atlas::Sprite("buttons", "button.startbattle") * kBackgroundScale,
                    UI::SpriteSetMode::textureAndSize)
        .Style("right:-35;middle:0;");
    tapController_->SetHoveringType(HoveringType::StyleOnly);
    // The action is stored in the button's own tap controller, so it refers to the button weakly
    // and does not keep it alive.
    tapController_->SetAction(core::Weakly(this, [](StartMissionButton& self) { self.TryStartLevel(); }),
                              false);
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));

    // This label, the fuel label and the arrows lie over the button; ignoring events leaves the
    // tap to the button beneath.
    _label = UI::New<UI::Label>(UIParams::mainFont(), Points(kCaptionSizePoints), UI::TextAlign::center,
                                UI::TextVAlign::top)
                 ->Style("top:105;center:0;width:100%;z-index:5;")
                 .SetName("_label")
                 .IgnoreEvents(true)
                 .AppendTo(*this)
                 .Ref();
    _label->SetTextByID("button.start");
    _oilLabel = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(kCaptionSizePoints),
                                              UI::TextAlign::center, UI::TextVAlign::top);
    _oilLabel->Style("width:100%;top:45;center:15;z-index:5;")
        .SetName("_oilLabel")
        .IgnoreEvents(true)
        .AppendTo(*this);

    // Without the texture _movingBack stays null; the button still works, and Update skips the
    // animation.
    if (auto arrows =
            Nimbra::Common::Utillities::LoadResource<engine::Texture>("ui/start.battle.button.arrows")) {
        // Only the opacity differs between the corners: 0.15 for the faint pair and 1 for the full
        // pair, so the arrows fade across the strip.
        const core::Vec4 faint(1.0f, 1.0f, 1.0f, kArrowsLeftOpacity), full(1.0f);
        _movingBack = UI::New<UI::TexturedRect>()
                          ->SetTexture(arrows)
                          .VertexPaint(std::array<core::Vec4, 4>{faint, full, full, faint})
                          .Style("right:0;middle:0;width:175;height:55%;z-index:10;")
                          .SetName("_movingBack")
                          .IgnoreEvents(true)
                          .AppendTo(*this)
                          .Ref();
    }

    // The text is set again on each change of the fuel count: with 5 in store and a price of 1,
    // the arguments are 5 and 1.
    BindWhileAlive(*this, Progress::Game::State().Consumables().Fuel().Count.Get(), [this](int count) {
        _oilLabel->SetIconedTextByID("select.mission.button.start.oil", "string<icon>",
                                     UI::Atlas::Sprite("main", "icon.oil"), Points(0.0f), Points(0.0f),
                                     std::vector<UI::LabelArg>{count, _oilPrice});
    });
}

void StartMissionButton::Update(float deltaSeconds) {
    BottomRightButton::Update(deltaSeconds);
    if (!_movingBack) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.1 s
    // lowers the offset by 0.045.
    _hOffsetBack -= kArrowsSpeed * deltaSeconds;
    _movingBack->textureOffsetScale(core::Vec4(_hOffsetBack, 0.0f, 1.0f, 1.0f));
}

// Reads the progress state without changing it, so TryStartLevel can build a record merely to test
// it and StartAction can build another for the launch.
std::shared_ptr<Battle::Core::StartLevelData> StartMissionButton::StartRecord() {
    Progress::GameProgress& state = Progress::Game::State();
    Progress::DifficultyProgress& dif = _progress.GetDifficultyProgress(_selectedDifficulty);
    core::Ref<Progress::ShipSlot> ship = state.Hangar().ActiveSlot().Value();
    std::vector<Battle::Core::PlayerDefinition_New> players;
    // With no ship in the active slot, a default plane config takes its place, so a record is
    // still made and the null reference is not followed.
    players.emplace_back(ship ? ship->CreateConfig() : Battle::Core::PlayerPlaneConfig{},
                         state.Inventory().Fitting());
    return std::make_shared<Battle::Core::StartLevelData>(_progress.Prefab().LevelID,
                                                          _progress.Prefab().Music, dif.Difficulty(),
                                                          dif.WinsCount.Value(), std::move(players));
}

// The order matters: each step that can refuse comes before the loader and the timer, so a refusal
// returns with no launch pending.
void StartMissionButton::TryStartLevel() {
    // A battle that cannot be built would take the fuel and boosters and leave the
    // player where they were: it is tried first, and nothing is paid when it fails.
    if (const std::optional<std::string> why =
            Emvironments::BattleEnvironment::WhyCannotStart(*StartRecord())) {
        // The report is made in either case; the message to the player appears only when a pop-up
        // may open now.
        Nimbra::Develop::DevTools::Report("Battle cannot start", *why, Nimbra::Develop::ReportLevel::error);
        if (PopUpWindow::isSafeToOpen()) UI::New<MessageWindow>(kBrokenTitleKey, kBrokenTextKey);
        return;
    }
    Progress::FuerState& fuel = Progress::Game::State().Consumables().Fuel();
    if (!fuel.TrySpendFuel(_oilPrice)) {
        // A further tap without enough fuel does not stack a second fuel window on an open one.
        if (!FuelWindow::opened()) UI::New<FuelWindow>();
        return;
    }
    _loader = UI::New<LoaderWindow>();
    // The launch runs whatever happens to the window meanwhile.
    Timer::Create(kLaunchDelaySeconds, core::Keep(this, [](StartMissionButton& self) { self.StartAction(); }),
                  kLaunchTimerName);
}

// Runs from the timer, after the fuel has been paid. It reads the difficulty, ship and fitting
// again, so the battle gets their values at launch rather than those at the tap.
void StartMissionButton::StartAction() {
    Progress::GameProgress& state = Progress::Game::State();
    // Fixed here for the whole battle: the callbacks below book the result on this difficulty,
    // whatever _selectedDifficulty says by then.
    core::Ref<Progress::DifficultyProgress> dif(&_progress.GetDifficultyProgress(_selectedDifficulty));
    Progress::Fitting& fitting = state.Inventory().Fitting();
    // Must come before Started and BattleStarted, so that the record holds the win count and the
    // boosters as they were before the launch.
    std::shared_ptr<Battle::Core::StartLevelData> startData = StartRecord();

    core::Ref<LoaderWindow> loader = _loader;
    if (loader) loader->Cut();
    dif->Started();
    // The definition above already holds the one-battle boosters this empties.
    fitting.BattleStarted();

    auto battle = Emvironments::BattleEnvironment::StartWithStatistic(startData);
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    if (loader) battle->SetLoader(loader);
    // The callbacks own the button through this reference, so FightEnded can still run and raise
    // its signal after the window has let go of the button.
    core::Ref<StartMissionButton> self(this);
    battle->OnComplite(
        [self, dif](Battle::Core::LevelProgress& progress) { self->FightEnded(*dif, progress, true); });
    battle->OnFailed(
        [self, dif](Battle::Core::LevelProgress& progress) { self->FightEnded(*dif, progress, false); });
    state.Stat().AddPlayedLevel();
}

void StartMissionButton::FightEnded(Progress::DifficultyProgress& dif,
                                    Battle::Core::LevelProgress& levelProgress, bool won) {
    // Medals are judged for a lost battle as well, and before the win or loss is counted.
    CheckTasks(levelProgress, dif);
    if (won) {
        dif.Win(&levelProgress);
    } else {
        dif.Failed(Progress::PlayerDeathData(levelProgress), &levelProgress);
    }
    // Raised last, because the window removes itself on this signal; by then the result has been
    // booked.
    OnStartedFightEnded.Raise();
}

// Each medal is tested on its own, so one battle can earn several. Medals are only granted here; a
// failed test takes nothing back.
void StartMissionButton::CheckTasks(const Battle::Core::LevelProgress& levelProgress,
                                    Progress::DifficultyProgress& dif) {
    // For the 70% medal with 10 enemies spawned, 7 destroyed are enough; with 9 spawned the limit
    // is about 6.3, so 6 fail and 7 pass.
    const int32_t spawned = levelProgress.SpawnedEnemyCount;
    const int32_t destroyed = levelProgress.DestroyedEnemyCount;
    // Compared in single precision, as the battle counts.
    if (static_cast<float>(spawned) * 0.7f <= static_cast<float>(destroyed))
        dif.CompliteTask(Progress::TaskID::Kill70);
    // An exact match of the counts, so a battle that earns this medal also meets the 70% test.
    // With no enemies spawned, 0 equals 0 and both hold.
    if (destroyed == spawned) dif.CompliteTask(Progress::TaskID::Kill100);
    if (!levelProgress.Hited) dif.CompliteTask(Progress::TaskID::NoHit);
    // A battle that spawned no agents passes too, since 0 saved is at least 0 spawned.
    if (levelProgress.AgentsSaved >= levelProgress.AgentsSpawned)
        dif.CompliteTask(Progress::TaskID::AllResque);
}

} // namespace Tarvok::GUI::Components
