#include "app/startup/StartupEnvironment.h"

#include "app/startup/AppIniter.h"
#include "app/startup/GameIniter.h"
#include "app/startup/LoadScreenPlaceholder.h"
#include "app/startup/LocalIniter.h"
#include "app/startup/StartupFailure.h"
#include "app/startup/ThirdPartyIniter.h"
#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Object.h"
#include "domain/model/StartEnvironmentRequest.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/platform/LaterContent.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderCheck.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Timer.h"
#include "framework/develop/DevTools.h"
#include "presentation/kit/KitStartup.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"
#include "ui/text/TextStartup.h"
#include "ui/text/label/ColorFillingStyles.h"

#include <chrono>

namespace app {

namespace {

using Nimbra::FApplication;
using Nimbra::Develop::DevTools;
using Nimbra::Develop::ReportLevel;

struct AtlasName {
    const char* folder;
    const char* name;
};
constexpr AtlasName kStartupAtlases[] = {{"ui/atlas/main/", "main"},
                                         {"ui/atlas/buttons/", "buttons"},
                                         {"ui/atlas/home/", "home"},
                                         {"ui/atlas/crates/", "crates"},
                                         {"ui/atlas/items/", "items"}};

// The picture stays whole for the first environment's first frames: a battle builds its
// interface in the same call that reports its scene ready and puts its scene on screen
// over the next frames, and a fade begun at once showed the interface through the
// picture over a scene not yet drawn (in the browser, where those frames are long).
void FadeAfterFirstFrames(core::Ref<LoadScreenPlaceholder> picture, int framesLeft) {
    if (!picture || picture->IsRemoved()) return;
    if (framesLeft > 0) {
        FApplication::BeforeUpdate().Add(
            [picture, framesLeft] { FadeAfterFirstFrames(picture, framesLeft - 1); },
            "StartupScreen.FirstFrames");
        return;
    }
    picture->FadeRemove(StartupEnvironment::kLoadScreenFadeSeconds);
}

} // namespace

StartupEnvironment::StartupEnvironment(IConfigurationProvider& config, StartupServices services)
    : _config(config)
    , services_(std::move(services)) {}

StartupEnvironment::~StartupEnvironment() = default;

core::Ref<Nimbra::Environments::IEnvironmentGui> StartupEnvironment::CreateGUI() {
    core::Log::Message(" ## Create startup gui {}", services_.frameCount ? services_.frameCount() : 0);
    return core::Make<Nimbra::UI::GUI>(TypeName());
}

void StartupEnvironment::Build() {
    initializers.push_back(core::Make<App_Initer>());
    // The loading picture needs none of the interface's atlases and fonts: it is shown
    // in the first frame, and the interface loads from the next one on under it.
    initializers.push_back(core::Make<SmpleProcedureInitialazer>(
        "ShowLoadScreen", "Showing the loading picture",
        core::Weakly(this, [](StartupEnvironment& self) { self.ShowLoadScreen(); })));
    initializers.push_back(core::Make<NextFrameInitializer>("InitUI", "Preparing the interface",
                                                            services_.frameCount,
                                                            [](StartupEnvironment& self) { self.InitUI(); }));
    // In the frame of the interface step, after the loading picture has been drawn.
    initializers.push_back(core::Make<SmpleProcedureInitialazer>(
        "CompileShaders", "Compiling the shaders",
        core::Weakly(this, [](StartupEnvironment& self) { self.CompileShaders(); })));
    initializers.push_back(core::Make<Local_Initer>());
    initializers.push_back(core::Make<ThirdParty_Initer>(_config.GetThirdPartyConfig()));
    initializers.push_back(core::Make<Game_Initer>(services_.tutorials));
    for (auto& step : initializers)
        step->Owner = this;
    CheckNextInitializer();
}

LoadScreenPlaceholder* StartupEnvironment::LoadScreen() const { return loadScreen.Get(); }

void StartupEnvironment::CheckNextInitializer() {
    // Whatever fails, the player is never left in front of the loading picture: a step
    // the game cannot run without ends the start-up with its reason shown, another is
    // reported and the next step starts.
    while (failure_.empty()) {
        if (initializers.empty()) {
            current_.Reset();
            try {
                InitComplited();
            } catch (const std::exception& e) {
                Abandon("InitComplited", "Opening the first screen", e);
            }
            return;
        }
        current_ = std::move(initializers.front());
        initializers.pop_front();
        // A synchronous step starts the next one inside its own Start, so `current_`
        // may have moved on by the time this one throws.
        const core::Ref<Initializer> step = current_;
        try {
            step->Start();
            return;
        } catch (const std::exception& e) {
            if (step->Essential()) return Abandon(step->Name(), step->Task(), e);
            ReportFailure(step->Name(), e);
        }
    }
}

void StartupEnvironment::StepFailed(const Initializer& step, const std::exception& e) {
    if (step.Essential()) {
        Abandon(step.Name(), step.Task(), e);
        return;
    }
    ReportFailure(step.Name(), e);
    CheckNextInitializer();
}

void StartupEnvironment::ReportFailure(const char* step, const std::exception& e) {
    DevTools::Report(std::string("Startup step failed: ") + step + ": " + e.what(),
                     "Stack:" + core::StackText(1), ReportLevel::critical, "Common");
}

void StartupEnvironment::Abandon(const char* step, const char* task, const std::exception& e) {
    if (!failure_.empty()) return;
    failure_ = fmt::format("{} failed: {}", step, e.what());
    initializers.clear();
    core::Log::Error("the game cannot start: {}", failure_);
    if (services_.exitWith) services_.exitWith(kFailedExitCode);
    try {
        if (Gui)
            ShowStartupFailure(static_cast<Nimbra::UI::GUI&>(*Gui),
                               fmt::format("{} failed:\n{}", task, e.what()));
    } catch (const std::exception& shown) {
        // Without fonts the log alone says it.
        core::Log::Warning("the reason could not be shown: {}", shown.what());
    }
    Nimbra::Common::Timer::Create(kFailureShownSeconds,
                                  core::Keep(this,
                                             [](StartupEnvironment& self) {
                                                 if (self.services_.close) self.services_.close();
                                             }),
                                  "StartupFailed");
}

void StartupEnvironment::ShowLoadScreen() {
    loadScreen = LoadScreenPlaceholder::Create();
    loadScreen->AppendTo(static_cast<Nimbra::UI::GUI&>(*Gui).RootNode());
}

void StartupEnvironment::InitUI() {
    using namespace Nimbra::UI;
    for (const AtlasName& atlas : kStartupAtlases)
        Atlas::LockTemporary(atlas.folder, atlas.name);
    TextStartup::RegisterGameFonts();
    Nimbra::Common::MusicManager::Init();
    ColorFillingStyles::Init();
    Tarvok::GUI::KitStartup::Init();
}

void StartupEnvironment::CompileShaders() {
    if (services_.contentFolder.empty()) return;
    const auto began = std::chrono::steady_clock::now();
    const std::vector<std::string> faults = engine::CompileContentShaders(services_.contentFolder);
    // The check's programs are gone; the compiler's tables and what it freed go back
    // to the system.
    engine::Graphics::Device().ReleaseCompiler();
    engine::ReleaseFreedMemory();
    core::Log::Message(
        "shaders compiled in {:.0f} ms",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    if (faults.empty()) return;
    for (const std::string& fault : faults)
        core::Log::Error("shader check: {}", fault);
    // The screen has room for the first shader's errors, not for every compiler note:
    // those stay in the log.
    std::string reason;
    int lines = 0;
    for (size_t at = 0, end = 0; at < faults.front().size() && lines < kShownCompilerLines; at = end + 1) {
        end = std::min(faults.front().find('\n', at), faults.front().size());
        const std::string_view line = std::string_view(faults.front()).substr(at, end - at);
        if (line.empty() || line.find("warning:") != std::string_view::npos) continue;
        reason += (lines++ ? "\n" : "") + std::string(line);
    }
    if (faults.size() > 1) reason += fmt::format("\n(and {} more shaders)", faults.size() - 1);
    throw std::runtime_error(reason);
}

void StartupEnvironment::InitComplited() {
    using namespace Nimbra;
    if (handedOver_) return;
    handedOver_ = true;
    if (loadScreen) loadScreen->Cut();
    Common::SoundManager::ReleaseSharedListener();
    FApplication::Environments().PopEnvironment();

    // The request outlives this call: a supplier that tells readiness itself calls back later.
    request_ = std::make_unique<Tarvok::Model::StartEnvironmentRequest>();
    Tarvok::Model::StartEnvironmentRequest& request = *request_;
    if (Tarvok::Progress::Game::HasState())
        Tarvok::Progress::Game::State().EventBus().RaiseImmediately(request);
    first_ = request.environmentOverrided() ? request.environment : services_.makeFirstEnvironment();
    if (!first_) throw std::logic_error("no first environment");
    FApplication::Environments().PushEnvironment(first_);

    // With the first scene shown, its loading picture faded, the content it did not
    // need may follow.
    auto fade = [picture = loadScreen] {
        FadeAfterFirstFrames(picture, StartupEnvironment::kLoadScreenHeldFrames);
        Nimbra::Common::Timer::Create(
            kLoadScreenFadeSeconds, [] { engine::FetchLaterContent(); }, kLaterContentTimerName);
    };
    if (request.readyOverrided)
        request.onEnvironmentReady.Add({this, [fade] { fade(); }});
    else
        first_->OnSceneReady.Add({this, [fade](Environments::SceneReady&) { fade(); }});
    if (loadScreen && first_->Gui) loadScreen->AppendTo(static_cast<UI::GUI&>(*first_->Gui).RootNode());
}

} // namespace app
