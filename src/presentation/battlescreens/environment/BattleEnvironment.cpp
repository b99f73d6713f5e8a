/*
 * Runs one battle from its start record: it loads two atlases, the level file and the scene,
 * builds the simulation backend and its front end, and steps both from UpdateAction. Control
 * passes from Build through AtlasLoaded, StartBattle and LoadScene to StartBattle2, which runs
 * once the scene has arrived. A level that cannot be read or a battle that cannot be built ends in
 * FailStart. The battle's objects sit in a shared Run, which the end timers can keep beyond this
 * environment. The remaining methods serve the front end with bars, rings, warnings, reward icons
 * and events.
 */
#include "presentation/battlescreens/environment/BattleEnvironment.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/model/EntityEvents.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardFactory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/BattleServices.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/connection/PlayerSocket.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/platform/LaterContent.h"
#include "engine/render/Material.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/rendering/Renderer.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "framework/develop/DevTools.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/events/EvensExtention.h"
#include "framework/localization/Localization.h"
#include "presentation/battlescreens/bars/HealthBars.h"
#include "presentation/battlescreens/bars/InterractableProgress.h"
#include "presentation/battlescreens/bars/WarningScreen.h"
#include "presentation/battlescreens/environment/BattleCamera.h"
#include "presentation/battlescreens/environment/PackagedTexts.h"
#include "presentation/battlescreens/gui/BattleGuiController.h"
#include "presentation/battleview/effects/SoundLevelEqualizer.h"
#include "presentation/battleview/entities/ViewRegistry.h"
#include "presentation/battleview/level/BattleCameraController.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/map/LevelmapObject.h"
#include "presentation/battleview/shots/ShotMaterialManager.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/AdvertisementConfigManager.h"
#include "services/advertisement/InterstatialVideoProvider.h"
#include "ui/drawables/Atlas.h"

#include <stdexcept>

namespace Tarvok::Emvironments {

namespace Sim = Tarvok::Battle;
using Nimbra::Common::Utillities;
using Sim::Core::LevelState;

namespace {

constexpr const char* kBattleAtlasFolder = "ui/atlas/battle/";
constexpr const char* kBulletsAtlasFolder = "ui/atlas/bullets/";
constexpr const char* kScenesFolder = "scenes/";

// Level scenes are templates of the packaged content; the first battle of a scene
// teaches the scene manager how to build it.
bool EnsureSceneRegistered(const std::string& scene) {
    // False means that the scene cannot be built at the moment, because there are no resources or
    // its template is not among them. It is no error by itself: the callers check whether later
    // content is still arriving before they give up.
    engine::SceneManager& scenes = engine::SceneManager::Get();
    if (scenes.HasScene(scene)) return true;
    if (!Utillities::HasResources()) return false;
    engine::Resources& resources = Utillities::Resources();
    const std::string path = kScenesFolder + scene;
    if (!resources.Exists<engine::Template>(path)) return false;
    // The builder runs when the scene is loaded, long after this call, so it keeps its own copy of
    // the path and fetches the template again. Exists only told that the template is there; a load
    // that still yields nothing throws.
    scenes.RegisterScene(scene, [path](engine::Scene&) {
        core::Ref<engine::Template> source = Utillities::Resources().Load<engine::Template>(path);
        if (!source) throw std::runtime_error("Level scene '" + path + "' is broken");
        engine::Instantiate(*source);
    });
    return true;
}

// The level scene and the entity templates name engine and battle components.
void RegisterBattleContent() {
    engine::RegisterEngineComponents();
    Sim::FrontEnd::RegisterBattleViews();
    // Both WhyCannotStart and PrepireResources come through here, so the template loader is added
    // only while the resources have none.
    if (Utillities::HasResources() && !Utillities::Resources().HasLoader<engine::Template>())
        engine::TemplateLoader::RegisterWith(Utillities::Resources());
}

// Reads the record's level file, after the profile may have swapped the level through
// the load event, and makes sure of its scene: the scene's name, or a throw saying why not.
std::string LoadLevel(Sim::Core::StartLevelData& startData, const PackagedTexts& texts) {
    // The record is changed in place: its Config and LoadedPath are read right below. Without game
    // progress nobody receives the event, and the level is loaded as the record names it.
    startData.LoadLevelData(texts, [](Sim::Core::OnLevelLoadEvent& e) {
        if (Progress::Game::HasState()) Progress::Game::State().EventBus().RaiseImmediately(e);
    });
    if (startData.Config.IsNull())
        throw std::runtime_error("Level '" + startData.LevelID + "' has no level file (" +
                                 startData.LoadedPath + ")");
    // A file without a head and a head without a scene both leave the name empty, so one check
    // covers the two cases.
    std::string scene;
    if (const core::Json* head = startData.Config.Find("head")) {
        if (const core::Json* name = head->Find("scene")) scene = std::string(name->AsString());
    }
    if (scene.empty()) throw std::runtime_error("Level '" + startData.LevelID + "' names no scene");
    // A scene still on its way with the later download is waited for by the battle.
    if (!EnsureSceneRegistered(scene) && !engine::LaterContentArriving())
        throw std::runtime_error("Level '" + startData.LevelID + "' names the missing scene '" + scene + "'");
    return scene;
}

// What the simulation reads from outside it; the reward factory is made in `rewards`.
Sim::BackEnd::BattleServices Services(const PackagedTexts& texts,
                                      std::unique_ptr<Progress::RewardFactory>& rewards) {
    // The services hold plain pointers to the texts and the factory, so both must outlive the
    // backend that gets them. Without game progress no factory is made and Rewards keeps its
    // default.
    Sim::BackEnd::BattleServices services;
    services.Resources = &texts;
    if (Progress::Game::HasState()) {
        rewards = std::make_unique<Progress::RewardFactory>(Progress::Game::State().Lookup());
        services.Rewards = rewards.get();
    }
    return services;
}

} // namespace

// Tries the start without showing anything: an empty result means the level was read and a backend
// could be built, otherwise the text says what was wrong. LoadLevel writes into the record passed
// in and raises the load event here too. A scene that is still being downloaded does not count as
// an obstacle.
std::optional<std::string> BattleEnvironment::WhyCannotStart(Sim::Core::StartLevelData& startData) {
    PackagedTexts texts;
    std::unique_ptr<Progress::RewardFactory> rewards;
    Sim::BackEnd::DirectPlayerSocket socket;
    try {
        RegisterBattleContent();
        LoadLevel(startData, texts);
        // Built as the battle builds it, and let go at once: what it would throw is
        // thrown now, before anything is paid.
        Sim::BackEnd::LevelBackend::Create(startData, {&socket}, Services(texts, rewards));
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// The order of the members matters, because they are destroyed from last to first: the front end
// and the backend go before the connection, the socket, the reward factory and the texts they were
// built on. It is shared so that the end timers can hold it.
struct BattleEnvironment::Run {
    PackagedTexts texts;
    std::unique_ptr<Progress::RewardFactory> rewards;
    Sim::BackEnd::DirectPlayerSocket socket;
    std::unique_ptr<Sim::BackEnd::DirectLevelConnection> connection;
    core::Ref<Sim::BackEnd::LevelBackend> back;
    core::Ref<Sim::FrontEnd::LevelFrontEnd> front;
};

core::Ref<BattleEnvironment> BattleEnvironment::StartWithStatistic(StartData startData) {
    return core::Make<BattleEnvironment>(std::move(startData));
}

core::Ref<BattleEnvironment> BattleEnvironment::StartWithoutStatistic(StartData startData) {
    return core::Make<BattleEnvironment>(std::move(startData));
}

BattleEnvironment::BattleEnvironment(StartData startData)
    : startData_(std::move(startData))
    , run_(std::make_shared<Run>()) {
    // The rest of the class uses the record without checking it, so an empty one is refused here.
    if (!startData_) throw std::invalid_argument("BattleEnvironment needs a start record");
}

BattleEnvironment::~BattleEnvironment() = default;

Sim::FrontEnd::LevelFrontEnd* BattleEnvironment::LevelFront() const { return run_->front.Get(); }
Sim::BackEnd::LevelBackend* BattleEnvironment::LevelBack() const { return run_->back.Get(); }
Battle::BattleGuiController& BattleEnvironment::BattleGUI() const { return *battleGUI_; }
// True only while a backend exists: not before the scene has arrived, and not after a start that
// failed.
bool BattleEnvironment::Started() const { return static_cast<bool>(run_->back); }

// BattleGUI, SetLoader, OnComplite and OnFailed use the controller made here, so this has to run
// before them.
core::Ref<Nimbra::Environments::IEnvironmentGui> BattleEnvironment::CreateGUI() {
    SetCamera(core::Make<BattleCamera>());
    battleGUI_ = core::Make<Battle::BattleGuiController>(*this);
    return battleGUI_;
}

void BattleEnvironment::Build() { PrepireResources(); }

void BattleEnvironment::PrepireResources() {
    RegisterBattleContent();
    // Either lock may complete at once when the atlas is loaded already.
    auto loaded = [weak = core::Weak<BattleEnvironment>(this)](Nimbra::UI::Atlas& atlas) {
        // An atlas may finish after the environment has gone or been marked as removed; the result
        // is dropped then.
        if (BattleEnvironment* self = weak.Get(); self && !self->Removed) self->AtlasLoaded(atlas);
    };
    Nimbra::UI::Atlas::LockTemporaryAsync(kBattleAtlasFolder, kBattleAtlas, loaded);
    Nimbra::UI::Atlas::LockTemporaryAsync(kBulletsAtlasFolder, kBulletsAtlas, loaded);
    Sim::FrontEnd::SoundLevelEqualizer::CreateInstanse();
}

void BattleEnvironment::AtlasLoaded(Nimbra::UI::Atlas&) {
    // The count is compared before it grows: the first atlas sees 0 and only counts, the second
    // sees 1 and starts the battle. A further atlas would need a higher number here, or the battle
    // would start before the last one is there.
    if (_loadedAtlasCount++ == 1) StartBattle();
}

void BattleEnvironment::StartBattle() {
    try {
        scene_ = LoadLevel(*startData_, run_->texts);
    } catch (const std::exception& e) {
        FailStart(e.what());
        return;
    }
    LoadScene();
}

void BattleEnvironment::LoadScene() {
    // This method runs again from UpdateAction after a wait. The flag is cleared first and set
    // again only if the scene is still missing and more content is on its way.
    sceneAwaited_ = false;
    if (!EnsureSceneRegistered(scene_)) {
        // The scene may come with the content that follows the first download: the
        // loading window stays until it has.
        if (engine::LaterContentArriving()) {
            engine::FetchLaterContent();
            sceneAwaited_ = true;
            ShowDownload();
            return;
        }
        FailStart("Level '" + startData_->LevelID + "' names the missing scene '" + scene_ + "'");
        return;
    }
    // The scene always arrives on a later frame, so the creator has handed over its
    // loading window and callbacks by then.
    engine::SceneManager::Get().LoadSceneAsync(scene_, engine::LoadMode::Single,
                                               [weak = core::Weak<BattleEnvironment>(this)](engine::Scene&) {
                                                   // The environment may have been left while the scene
                                                   // was loading; no battle is built for it then.
                                                   BattleEnvironment* self = weak.Get();
                                                   if (!self || self->Removed) return;
                                                   self->SceneReady();
                                                   self->StartBattle2();
                                               });
}

// Joins the two sides of the battle through one socket: the connection wraps it, the backend gets
// it as its player, and the front end is built on the connection. The backend is created and
// started first, then the front end.
void BattleEnvironment::StartBattle2() {
    try {
        run_->connection = std::make_unique<Sim::BackEnd::DirectLevelConnection>(run_->socket);
        StartLocalBackend();
        StartFrontend();
    } catch (const std::exception& e) {
        // A half-built battle must not step.
        if (run_->front) run_->front->Remove();
        run_->front = nullptr;
        run_->back = nullptr;
        FailStart(e.what());
        return;
    }
    SetCameraController(core::Ref<Nimbra::Environments::ICameraController>(&run_->front->CameraController()));
    // The first update raises this to 0, and no frame with the battle has been drawn by then; the
    // next one makes it 1, after one drawn frame.
    framesShown_ = -1;
    BatleStarted started(*run_->front);
    Nimbra::Events::EvensExtention::Execute(OnBattleStarted, started);
    Sim::Core::UpdateInterval::Reset();
    PrepireAds();
}

void BattleEnvironment::StartLocalBackend() {
    // The texts and the factory live in the run, unlike in WhyCannotStart, because this backend
    // stays for the whole battle.
    run_->back = Sim::BackEnd::LevelBackend::Create(*startData_, {&run_->socket},
                                                    Services(run_->texts, run_->rewards));
    run_->back->Start();
}

void BattleEnvironment::StartFrontend() {
    run_->front = Sim::FrontEnd::LevelFrontEnd::Create(*startData_, *run_->connection, this);
    run_->front->Start();
    if (auto* equalizer = Sim::FrontEnd::SoundLevelEqualizer::Instance()) {
        for (engine::SceneAudioSource* sound :
             engine::SceneManager::Get().FindComponents<engine::SceneAudioSource>(true)) {
            engine::AudioSource& source = sound->Source();
            // Sources that are really playing at this moment are left out; the silent and the
            // virtual ones are handed to the equalizer.
            if (source.IsVirtual() || !source.IsPlaying()) equalizer->EqualizeAudioSource(source, true);
        }
    }
    Sim::FrontEnd::LevelmapObject::AnnounceLevel(*run_->front);
    // The observer is tied to this environment weakly, so a change of state after its end does not
    // reach a dead object.
    run_->front->State().BindObserver(
        {this, core::Weakly(
                   this, [](BattleEnvironment& self, Nimbra::Common::ObservableValueChanged<LevelState>& e) {
                       self.LevelStateChanged(e.Value());
                   })});
}

void BattleEnvironment::LevelStateChanged(LevelState state) {
    switch (state) {
    case LevelState::Ended: {
        // Bound to no environment and holding the run, so the view winds down on time
        // even once this environment is gone.
        Nimbra::Common::Timer::Create(
            kEndedDelay,
            [run = run_] {
                if (run->front) run->front->Remove();
            },
            kEndTimerName);
        break;
    }
    case LevelState::Failed: {
        // The music stops at once, while the game over sound waits for the timer and plays just
        // before the view is removed. The timer holds only the run, so both still happen if the
        // environment has gone by then.
        Nimbra::Common::MusicManager::Disable(false);
        Nimbra::Common::Timer::Create(
            kFailedDelay,
            [run = run_] {
                Nimbra::Common::SoundManager::PlayIntarface(
                    Utillities::LoadResource<engine::AudioClip>(kGameOverSound), 3.0f, false, 0.0f, 1.0f);
                if (run->front) run->front->Remove();
            },
            kEndTimerName);
        break;
    }
    case LevelState::WaitPlayers:
        // Usually too few frames have been shown at this point, and the call below does nothing;
        // UpdateAction repeats it after each counted frame.
        loaderDue_ = true;
        RemoveLoaderWhenShown();
        break;
    default:
        break;
    }
}

// The level is ready in the frame its scene is built, before that scene and the
// interface built with it have reached the screen: a window that has been up its
// minimum already would go at once and show the interface over a screen the scene
// is not yet on. It waits for the battle's first frames.
void BattleEnvironment::RemoveLoaderWhenShown() {
    // Two things must have happened, in either order: the level has reported itself ready, and
    // enough frames have been drawn. Clearing the flag makes the removal happen once.
    if (!loaderDue_ || framesShown_ < kShownFramesBeforeLoaderLeaves) return;
    loaderDue_ = false;
    if (!_loader) return;
    _loader->TryRemove([] { core::Log::Message("Removed by timer!"); });
    // The window may stay up for a while after TryRemove. Letting go of it here keeps FailStart
    // and ShowDownload from touching it again.
    _loader = nullptr;
}

void BattleEnvironment::PrepireAds() {
    using namespace Nimbra::Advertisement;
    if (!AdsProvider::HasActive() || !AdvertisementConfigManager::HasInstance()) return;
    auto placement = AdvertisementConfigManager::Instance().GetInterstatialPlacement(kInterstitialPlacement);
    InterstatialVideoProvider& interstitial = AdsProvider::active().Interstatial();
    // Asked for at the start of the battle, so the video has the length of the battle to load.
    // Nothing is requested if the placement is off or a video is ready already.
    if (placement.Enabled && !interstitial.IsReady()) interstitial.Prepare();
}

void BattleEnvironment::FailStart(const std::string& what) {
    // Fuel and boosters are spent by now; leaving the player on the loading window
    // would lose the run without a word. Say so and go back.
    startFailed_ = true;
    Nimbra::Develop::DevTools::Report("Battle start failed", what, Nimbra::Develop::ReportLevel::error);
    if (_loader) {
        _loader->Remove();
        _loader = nullptr;
    }
    // PopEnvironment names no environment, so it is called only while this one is the current one.
    // Otherwise the wish is noted, and ActivationAction carries it out when the environment's turn
    // comes.
    if (Nimbra::FApplication::HasEnvironments() && Nimbra::FApplication::Environments().Current() == this)
        Nimbra::FApplication::Environments().PopEnvironment();
    else
        popWhenCurrent_ = true;
}

void BattleEnvironment::SetLoader(core::Ref<GUI::Components::LoaderWindow> loader) {
    _loader = std::move(loader);
    if (!_loader) return;
    // The start has failed before the window came, so it is taken down at once instead of covering
    // the screen.
    if (startFailed_) {
        _loader->Remove();
        _loader = nullptr;
        return;
    }
    if (!_loader->IsRemoved()) _loader->AppendTo(battleGUI_->RootNode());
    // The wait may have begun before there was a window, in which case LoadScene's own call to
    // ShowDownload had nothing to show it on.
    if (sceneAwaited_) ShowDownload();
}

// Callbacks add up: each call appends one to the controller's list and replaces none.
void BattleEnvironment::OnComplite(ResultCallback onComplite) {
    battleGUI_->onComplited.push_back(std::move(onComplite));
}

void BattleEnvironment::OnFailed(ResultCallback onFailed) {
    battleGUI_->onFailed.push_back(std::move(onFailed));
}

void BattleEnvironment::ActivationAction() {
    // A start that failed before this environment became current is undone here. The return skips
    // the music, which would otherwise begin for a battle that does not exist.
    if (popWhenCurrent_) {
        popWhenCurrent_ = false;
        Nimbra::FApplication::Environments().PopEnvironment();
        return;
    }
    const std::string music = "music/" + startData_->Music;
    auto play = [](const core::Ref<engine::AudioClip>& clip) {
        Nimbra::Common::MusicManager::Play(clip, kMusicVolume);
    };
    if (!Utillities::HasResources()) return;
    // There are three outcomes. A track that is present is loaded and played; one that is absent
    // but accepted by AwaitTrack is left to the music manager; for any other the fallback track is
    // played.
    if (Utillities::Resources().Exists<engine::AudioClip>(music))
        Utillities::LoadResourceAsync<engine::AudioClip>(music, play);
    else if (!Nimbra::Common::MusicManager::AwaitTrack(music, kMusicVolume))
        Utillities::LoadResourceAsync<engine::AudioClip>(kFallbackMusic, play);
}

// The loading window says how far the download the scene comes with has come.
void BattleEnvironment::ShowDownload() {
    if (!_loader || _loader->IsRemoved()) return;
    const engine::LaterContentBytes bytes = engine::LaterContentProgress();
    _loader->ShowDownload(bytes.loaded, bytes.total);
}

void BattleEnvironment::UpdateAction() {
    if (sceneAwaited_) {
        ShowDownload();
        // The scene is there as soon as its package has come, whatever follows it.
        const std::string path = kScenesFolder + scene_;
        const bool there =
            Utillities::HasResources() && Utillities::Resources().Exists<engine::Template>(path);
        // LoadScene is called in two cases: the template has arrived, or nothing more is coming.
        // In the second it finds neither scene nor download and ends in FailStart, so the wait
        // cannot go on for ever.
        if (there || !engine::LaterContentArriving()) LoadScene();
    }
    // There is no backend while atlases or scene are loading or after a failed start, and so
    // nothing to step.
    if (!run_->back) return;
    // Each update after the one of the start's frame follows a frame drawn with the
    // battle on screen.
    ++framesShown_;
    // The frame is counted before the check for steps, so a frame in which the simulation stands
    // still also brings the loading window's end closer.
    RemoveLoaderWhenShown();
    Sim::Core::UpdateInterval::Update();
    if (Sim::Core::UpdateInterval::Current().Steps <= 0) return;
    // The backend goes first, so the front end works with the state of this frame and not of the
    // one before.
    run_->back->Update();
    run_->front->Update();
}

void BattleEnvironment::DeleteAction() { ReleaseResources(); }

void BattleEnvironment::ReleaseResources() {
    // Each atlas was locked once, so it must be unlocked once; the flag turns a second call into
    // nothing.
    if (resourcesReleased_) return;
    resourcesReleased_ = true;
    // The end timers may still hold the run; a battle left early stops showing now.
    if (run_->front && !run_->front->IsRemoved()) run_->front->Remove();
    Nimbra::UI::Atlas::UnlockTemporary(kBattleAtlas);
    Nimbra::UI::Atlas::UnlockTemporary(kBulletsAtlas);
    Sim::FrontEnd::ShotMaterialManager::Clear();
    if (auto* equalizer = Sim::FrontEnd::SoundLevelEqualizer::Instance()) equalizer->Release();
}

core::Ref<Sim::FrontEnd::IHudMarker> BattleEnvironment::CreateBar(Sim::FrontEnd::HealthBarKind kind,
                                                                  engine::SceneObject& target) {
    using Sim::FrontEnd::HealthBarKind;
    namespace UI = Nimbra::UI;
    // Wraps a bar of whatever class for the view. The marker knows it only as an element, so the
    // closure keeps the concrete type that has SetHealth. Both hold the bar weakly: a marker that
    // outlives its bar passes values to nothing, and does not keep a removed bar alive.
    auto marker = [](auto bar) {
        auto* raw = bar.Get();
        return core::Make<Battle::HudMarker>(*raw, [weak = core::Weak(raw)](float health) {
            if (auto* b = weak.Get()) b->SetHealth(health);
        });
    };
    switch (kind) {
    case HealthBarKind::FullPlayer:
        return marker(UI::New<Battle::FullPlayerHeathBar>(target));
    case HealthBarKind::CompactEnemy:
        return marker(UI::New<Battle::CompactEnemyHealthBar>(target));
    case HealthBarKind::FullEnemyLeft:
        return marker(UI::New<Battle::FullEnemyHeathBar>(target, Battle::FullEnemyHeathBar::Aligment::left));
    case HealthBarKind::FullEnemyRight:
        return marker(UI::New<Battle::FullEnemyHeathBar>(target, Battle::FullEnemyHeathBar::Aligment::right));
    case HealthBarKind::FullEnemyBottom:
        return marker(
            UI::New<Battle::FullEnemyHeathBar>(target, Battle::FullEnemyHeathBar::Aligment::bottom));
    }
    // Reached only by a value that matches none of the cases.
    return nullptr;
}

// The ring gets the same kind of marker as the bars, with SetProgress as the receiver of the
// value.
core::Ref<Sim::FrontEnd::IHudMarker> BattleEnvironment::CreateRing(engine::SceneObject& target) {
    auto ring = Nimbra::UI::New<Battle::InterractableProgress>(target);
    return core::Make<Battle::HudMarker>(
        *ring, [weak = core::Weak<Battle::InterractableProgress>(ring.Get())](float p) {
            if (auto* r = weak.Get()) r->SetProgress(p);
        });
}

void BattleEnvironment::ShowWarning(std::string_view textKey) {
    // The key is turned into text here because the screen expects finished text. No reference is
    // kept, as the band removes itself.
    Nimbra::UI::New<Battle::WarningScreen>(Nimbra::Common::Localization::GetString(std::string(textKey)));
}

// Passes the event from the battle on to the progress. A battle without game progress has no bus
// to raise it on, and the event ends here. The overload below does the same for interactions.
void BattleEnvironment::RaiseEvent(Model::EntityDestroyed& event) {
    if (Progress::Game::HasState()) Progress::Game::State().EventBus().RaiseImmediately(event);
}

void BattleEnvironment::RaiseEvent(Model::EntityInterracted& event) {
    if (Progress::Game::HasState()) Progress::Game::State().EventBus().RaiseImmediately(event);
}

Sim::FrontEnd::RewardPickupKind BattleEnvironment::ClassifyReward(const Model::Reward& reward) {
    // The front end hands over the model's base type, and only the progress type knows its kind. A
    // reward of another class, or of a kind other than these two, counts as None.
    const auto* kind = dynamic_cast<const Progress::Reward*>(&reward);
    if (!kind) return Sim::FrontEnd::RewardPickupKind::None;
    switch (kind->RewardType()) {
    case Progress::RewardType::Resource:
        return Sim::FrontEnd::RewardPickupKind::Resources;
    case Progress::RewardType::Crate:
        return Sim::FrontEnd::RewardPickupKind::Crate;
    default:
        return Sim::FrontEnd::RewardPickupKind::None;
    }
}

// Puts the reward's picture on the icon once its texture is ready, and returns the function that
// ends this link. A reward without a picture gives an empty function, so the caller must test the
// result before calling it.
std::function<void()> BattleEnvironment::BindRewardIcon(Model::Reward& reward, engine::SceneObject& icon,
                                                        bool reveal) {
    auto* known = dynamic_cast<Progress::Reward*>(&reward);
    std::optional<Progress::LazyIcon> ref = known ? known->IconTexture() : std::nullopt;
    if (!ref || ref->path.empty()) return {};
    core::Ref<Tarvok::Common::LazyTexture> lazy = Tarvok::Common::LazyTexture::For(*ref);
    using State = Tarvok::Common::LazyTextureState;
    // The binding is shared because the returned function has to own it after this method has
    // ended, and a std::function must be copyable.
    auto binding = std::make_shared<Nimbra::Common::ObservableBinding<State>>();
    // The observer is stored with the texture's own state, so it holds the texture weakly; a
    // strong reference there would make the texture keep itself alive. The icon is weak too, since
    // a pickup can vanish before its picture arrives.
    Nimbra::Common::IObservableValueProvider<State>::Observer observer(
        &icon, [reveal, weakIcon = core::Weak<engine::SceneObject>(&icon),
                weakLazy = core::Weak<Tarvok::Common::LazyTexture>(lazy.Get())](
                   Nimbra::Common::ObservableValueChanged<State>& e) {
            // Other states of the texture are passed over, and the icon keeps what it shows until
            // the picture is ready.
            if (e.Value() != State::Ready) return;
            engine::SceneObject* target = weakIcon.Get();
            Tarvok::Common::LazyTexture* texture = weakLazy.Get();
            if (!target || !target->IsAlive() || !texture) return;
            if (auto* renderer = target->GetComponent<engine::Renderer>())
                if (engine::Material* material = renderer->OwnMaterial())
                    material->SetTexture("_MainTex", texture->TextureRef());
            // Done after the texture is set, so an icon that starts hidden first appears with its
            // picture. Without reveal, the caller alone decides whether the icon is active.
            if (reveal) target->SetActive(true);
        });
    lazy->State().BindObserver(std::move(observer), *binding);
    // The lazy texture stays alive with the binding, until the pickup lets go.
    return [binding, lazy] { binding->Release(); };
}

} // namespace Tarvok::Emvironments
