#include "app/startup/StartupEnvironment.h"

#include "app/startup/AppIniter.h"
#include "app/startup/GameIniter.h"
#include "app/startup/LoadScreenPlaceholder.h"
#include "app/startup/LocalIniter.h"
#include "app/startup/ThirdPartyIniter.h"
#include "core/Log.h"
#include "core/Object.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/develop/DevTools.h"
#include "gui/kit/KitStartup.h"
#include "model/StartEnvironmentRequest.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"
#include "ui/text/TextStartup.h"
#include "ui/text/label/ColorFillingStyles.h"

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
    initializers.push_back(core::Make<SmpleProcedureInitialazer>("InitUI", [this] { InitUI(); }));
    initializers.push_back(core::Make<Local_Initer>());
    initializers.push_back(core::Make<ThirdParty_Initer>(_config.GetThirdPartyConfig()));
    initializers.push_back(core::Make<Game_Initer>(services_.tutorials));
    for (auto& step : initializers)
        step->Owner = this;
    CheckNextInitializer();
}

LoadScreenPlaceholder* StartupEnvironment::LoadScreen() const { return loadScreen.Get(); }

void StartupEnvironment::CheckNextInitializer() {
    // The first two steps run inside the construction, whose failure stops the game;
    // later ones run from the queue, where a failure is reported and start-up goes on,
    // so the player is never left in front of the loading picture.
    while (true) {
        if (initializers.empty()) {
            current_.Reset();
            try {
                InitComplited();
            } catch (const std::exception& e) {
                ReportFailure("InitComplited", e);
            }
            return;
        }
        current_ = std::move(initializers.front());
        initializers.pop_front();
        if (!dynamic_cast<AsyncIniter*>(current_.Get()) || !FApplication::HasEnvironments()) {
            current_->Start();
            return;
        }
        try {
            current_->Start();
            return;
        } catch (const std::exception& e) {
            ReportFailure(current_->Name(), e);
        }
    }
}

void StartupEnvironment::ReportFailure(const char* step, const std::exception& e) {
    DevTools::Report(std::string("Startup step failed: ") + step + ": " + e.what(),
                     "Stack:" + core::StackText(1), ReportLevel::critical, "Common");
}

void StartupEnvironment::InitUI() {
    using namespace Nimbra::UI;
    for (const AtlasName& atlas : kStartupAtlases)
        Atlas::LockTemporary(atlas.folder, atlas.name);
    TextStartup::RegisterGameFonts();
    loadScreen = LoadScreenPlaceholder::Create();
    loadScreen->AppendTo(static_cast<GUI&>(*Gui).RootNode());
    Nimbra::Common::MusicManager::Init();
    ColorFillingStyles::Init();
    Tarvok::GUI::KitStartup::Init();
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

    auto fade = [picture = loadScreen] {
        if (picture && !picture->IsRemoved()) picture->FadeRemove(kLoadScreenFadeSeconds);
    };
    if (request.readyOverrided)
        request.onEnvironmentReady.Add({this, [fade] { fade(); }});
    else
        first_->OnSceneReady.Add({this, [fade](Environments::SceneReady&) { fade(); }});
    if (loadScreen && first_->Gui) loadScreen->AppendTo(static_cast<UI::GUI&>(*first_->Gui).RootNode());
}

} // namespace app
