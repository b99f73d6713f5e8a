#include "app/FrameworkWiring.h"

#include "app/Application.h"
#include "app/develop/DevConsole.h"
#include "core/Log.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/scene/SceneManager.h"
#include "framework/FApplication.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "framework/device/VibrationManager.h"
#include "framework/net/Request.h"
#include "presentation/battleview/shots/SpriteShotAnimator.h"
#include "services/remote/CurlWebRequest.h"

namespace app {

void WireFramework(Application& application,
                   std::function<core::Ref<Nimbra::Environments::Environment>()> firstEnvironment) {
    using namespace Nimbra;
    engine::Engine& engine = application.GetEngine();
    Common::Clocks::Use(&engine.GetClock());
    // The battle steps on the application's clock too: a stepped or paused game steps
    // or pauses its battle, rather than the battle running on the wall clock beside it.
    Tarvok::Battle::Core::UpdateInterval::SetStopwatch(
        [&engine] { return static_cast<int64_t>(engine.GetClock().MonotonicSeconds() * 1000.0); });
    Common::Utillities::SetResources(&application.GetResources());
    Common::PersistentData::SetFolder(application.DataFolder());
    Common::SoundManager::SetAudioSystem(&application.GetAudio());
    Common::VibrationManager::SetDevice(&application.GetVibrator());

    auto& services = Environments::Services();
    services.backKeyWentDown = [&engine] {
        return engine.GetInput().BackPressed() && !DevConsole::HoldsKeys();
    };
    // The shot meshes' spare copies hold their source meshes, so the cache is swept
    // again once they have let go of a battle's meshes. Between two environments, what
    // the one left freed goes back to the system before the next builds its own: its
    // pictures and targets would otherwise lie on top of the freed memory, not in it.
    services.freeUnusedAssets = [&application] {
        application.GetResources().UnloadUnused();
        if (Tarvok::Battle::FrontEnd::ClonedMeshManager::DropUnused() > 0)
            application.GetResources().UnloadUnused();
        engine::ReleaseFreedMemory();
    };
    services.loadSceneSingle = [](const std::string& scene) { engine::SceneManager::Get().LoadScene(scene); };
    FApplication::Hooks().quit = [&engine] { engine.Quit(); };
    FApplication::Hooks().keyWentDown = [&engine](engine::Key key) {
        return engine.GetInput().WentDown(key);
    };
    FApplication::Hooks().requestManagerUpdate = [] { Net::RequestManager::Update(); };
    Net::WebRequests::SetFactory(Remote::CurlWebRequest::Factory());

    engine.On(engine::FrameStage::Application,
              [](const engine::Time& time) { FApplication::UpdateCycle(time.Delta()); });
    // A pause counts as a loss of focus; the platform may send both for one change.
    engine.OnFocus().Connect([](bool focus) { FApplication::SetFocusState(focus); });
    engine.OnPause().Connect([](bool paused) { FApplication::SetFocusState(!paused); });
    engine.OnClose().Connect([] { FApplication::Close(); });
    // Without its settings, fonts or atlases the game cannot run: say why and stop.
    engine.OnStart().Connect([&engine, first = std::move(firstEnvironment)] {
        try {
            FApplication::InitApplication(first);
        } catch (const std::exception& e) {
            core::Log::Error("the game cannot start: {}", e.what());
            engine.Quit();
        }
    });
}

} // namespace app
