/*
 * Puts the whole program together, runs it and takes it apart in a fixed order. Boot resolves the
 * folders, picks a windowed or headless platform, installs the render device and then creates
 * engine, resources, sound and preferences, each needing some of those before it. Wire comes last
 * and connects the engine's frame stages and signals to the scene, sound and settings, then hands
 * the startup services to the framework. Run stays in the engine's loop, and the destructor
 * releases things so that nothing outlives what it depends on.
 */
#include "app/Application.h"

#include "app/ContentFolder.h"
#include "app/FirstEnvironment.h"
#include "app/FrameworkWiring.h"
#include "app/HomeWiring.h"
#include "app/KitWiring.h"
#include "app/PageStatusWiring.h"
#include "app/UiWiring.h"
#include "app/startup/MainLoop.h"
#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "domain/progress/root/Game.h"
#include "engine/Engine.h"
#include "engine/TimeClock.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/OpenAudio.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Locale.h"
#include "engine/device/Preferences.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/platform/LaterContent.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/render/KeepingRenderDevice.h"
#include "engine/render/MeshLoader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextureLoader.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/environments/Environment.h"
#include "framework/game/GamePrefs.h"
#include "framework/save/SaveHealth.h"

#include <cstdio>

namespace app {

namespace {

// Lives in the data folder; the same name also identifies this file in the write reports to
// SaveHealth.
constexpr const char* kPreferencesFile = "preferences.json";
constexpr const char* kIconFile = "icon.png";

} // namespace

// Returns a fully wired application or throws. Trouble with the folders or with opening the window
// comes out as BootError; other exceptions pass through unchanged. The half-built application is
// owned by a unique_ptr, so a throw destroys it.
std::unique_ptr<Application> Application::Boot(BootOptions options) {
    // Set before anything else so that the policy already holds for the buffers allocated during
    // the rest of the start.
    engine::KeepLargeBuffersApart();
    std::unique_ptr<Application> app(new Application);
    try {
        // An empty path in the options means the default: content beside the executable, data in
        // the platform's own folder. Both are checked before a window opens, so a bad folder is
        // reported without one flashing up.
        app->contentFolder_ = CheckContentFolder(options.contentFolder.empty() ? ContentBesideExecutable()
                                                                               : options.contentFolder);
        app->dataFolder_ = engine::PrepareDataFolder(options.dataFolder.empty() ? engine::DefaultDataFolder()
                                                                                : options.dataFolder);
    } catch (const std::runtime_error& e) {
        throw BootError(e.what());
    }
    // A second copy on the same folder plays on but writes nothing, and says so.
    if (!engine::ClaimDataFolder(app->dataFolder_))
        core::Log::Warning(
            "data folder {} is in use by another copy of the game: nothing is saved from this one",
            app->dataFolder_.string());
    app->tutorials_ = options.tutorials;
    // The language is derived from the locale chosen here, so an override in the options changes
    // both.
    app->locale_ = options.locale.empty() ? engine::SystemLocale() : options.locale;
    app->language_ = engine::LanguageName(app->locale_);

    std::unique_ptr<engine::Platform> platform;
    if (options.headless) {
        auto headless = std::make_unique<engine::HeadlessPlatform>(
            options.headlessScreen.value_or(engine::HeadlessPlatform::kDefaultScreenPixels));
        // Only a view: ownership moves on to the platform and from there to the engine, so this
        // pointer is good for as long as engine_ lives.
        app->headless_ = headless.get();
        platform = std::move(headless);
        // Headless runs have no render device at all, so code that draws has to cope with its
        // absence.
        engine::Graphics::SetDevice(nullptr);
    } else {
        engine::WindowOptions window;
        window.size = options.window;
        window.iconPath = (app->contentFolder_ / kIconFile).string();
        try {
            platform = engine::OpenWindowPlatform(window);
        } catch (const engine::PlatformError& e) {
            throw BootError(e.what());
        }
        // Created after the window, because the GL calls need the context that comes with the
        // platform.
        auto device = std::make_unique<engine::GlesRenderDevice>();
        core::Log::Message("drawing with {}", device->Describe());
        // Passes that would draw what their target holds already are not drawn again,
        // and a screen that changed in part is drawn in part where the screen allows.
        engine::GlesRenderDevice* gles = device.get();
        // The plain pointer was taken above because this move empties device. The callbacks below
        // use it and are kept by the wrapper that now owns the device.
        auto keeping = std::make_unique<engine::KeepingRenderDevice>(std::move(device));
        // The partial redraw is offered only when the device says a screen layer fits; otherwise
        // the wrapper works without one.
        if (gles->ScreenLayerFits())
            keeping->UseScreenLayer({[gles](int width, int height, engine::TextureId& color) {
                                         return gles->CreateScreenLayer(width, height, color);
                                     },
                                     [gles](const engine::RectInt* rect) { gles->SetScissor(rect); },
                                     [gles](engine::TargetId from, const engine::RectInt& rect) {
                                         gles->CopyToScreen(from, rect);
                                     },
                                     [gles](engine::TargetId to, const engine::RectInt& rect) {
                                         gles->CopyFromScreen(to, rect);
                                     }});
        engine::Graphics::SetDevice(std::move(keeping));
    }
    // Takes over platform and clock, so the local platform is empty from here on and is reached
    // through engine_.
    app->engine_ = std::make_unique<engine::Engine>(std::move(platform), std::move(options.clock));
    engine::ShaderLibrary::SetContentRoot(app->contentFolder_);
    app->resources_ = std::make_unique<engine::Resources>(app->contentFolder_);
    // The loaders are registered before Wire, so whatever is wired there can already ask for
    // sounds, textures and meshes.
    engine::RegisterAudioLoaders(*app->resources_);
    engine::RegisterTextureLoader(*app->resources_);
    engine::RegisterMeshLoader(*app->resources_);
    // Without a sound device the game plays on silently.
    app->audio_ = core::Make<engine::AudioSystem>(
        options.audioDevice ? std::move(options.audioDevice)
                            : engine::OpenAudioDevice(options.headless ? engine::AudioOutput::Silent
                                                                       : engine::AudioOutput::Speakers));
    engine::SceneAudioSource::UseSystem(app->audio_);
    app->preferences_ = std::make_unique<engine::Preferences>(app->dataFolder_ / kPreferencesFile);
    // A preferences file kept aside is told with the settings.
    if (!app->preferences_->KeptAside().empty()) {
        std::vector<Nimbra::DataProcess::DamagedFile> kept;
        for (const std::filesystem::path& file : app->preferences_->KeptAside())
            kept.push_back({file, file, {}, true, 1});
        // Reported once for all files kept aside, along with whether the settings could be read
        // from the backup.
        Nimbra::DataProcess::SaveHealth::Unreadable(Nimbra::DataProcess::SavedFile::Settings, kept,
                                                    app->preferences_->FromBackup());
    }
    app->preferences_->OnChangedBeside([](const std::filesystem::path& keptAs) {
        Nimbra::DataProcess::SaveHealth::ChangedBeside(Nimbra::DataProcess::SavedFile::Settings, keptAs);
    });
    // The screens tell the player while the preferences cannot be written either.
    app->preferences_->OnWritten([](int error) {
        // Called after successful writes too: error 0 becomes WriteFault::None, which lets
        // SaveHealth learn that writing works again after a fault.
        Nimbra::DataProcess::SaveHealth::Written(kPreferencesFile, error == 0
                                                                       ? Nimbra::DataProcess::WriteFault::None
                                                                       : Nimbra::DataProcess::FaultOf(error));
    });
    // Has to come after everything above, since it dereferences the engine, resources, sound and
    // preferences.
    app->Wire();
    core::Log::Message("tarvok on {}: content {}, data {}, language {} ({})",
                       app->engine_->GetPlatform().Name(), app->contentFolder_.string(),
                       app->dataFolder_.string(), app->language_, app->locale_);
    return app;
}

// Connects the parts Boot has made. Handlers that use this are tied to anchor_, while the others
// fetch the scene singletons at the time of the call and need no such tie.
void Application::Wire() {
    engine::Engine& engine = *engine_;
    engine::SceneManager& scenes = engine::SceneManager::Get();
    // Gives the scene the same step length as the engine, so one raised fixed-step stage stands
    // for exactly one scene step.
    scenes.SetFixedStepSeconds(engine::Time::kFixedDeltaSeconds);
    // New files are scanned before the completions are pumped, and the scene's frame is opened
    // after both, so scripts started in this frame see what has just been loaded.
    engine.On(engine::FrameStage::LoadCompletions, core::Weakly(anchor_, [this](const engine::Time& time) {
                  // Files that arrived after the start are known from now on.
                  if (engine::TakeLaterContentArrival()) resources_->Rescan();
                  resources_->PumpCompletions();
                  // The engine raises the fixed-step stage once for each step, so the scene
                  // runs one step a call.
                  engine::SceneManager::Get().BeginFrame({time.Delta(), time.SinceStart(),
                                                          uint64_t(time.FrameCount()),
                                                          time.FixedSteps() > 0 ? 1 : 0});
              }));
    engine.On(engine::FrameStage::SceneStarts,
              [](const engine::Time&) { engine::SceneManager::Get().RunStarts(); });
    // If three steps are due, this runs three times and each call makes one step, because
    // BeginFrame was given 1: three in all. Passing the real count there would make nine.
    engine.On(engine::FrameStage::FixedSteps,
              [](const engine::Time&) { engine::SceneManager::Get().RunFixedSteps(); });
    engine.On(engine::FrameStage::Updates,
              [](const engine::Time&) { engine::SceneManager::Get().RunUpdates(); });
    // The order matters: late updates find the pose that animation has just set, effects follow
    // them, and sound is updated last, when the frame's movement is done.
    engine.On(engine::FrameStage::LateUpdates, core::Weakly(anchor_, [this](const engine::Time& time) {
                  engine::SceneManager& scenes = engine::SceneManager::Get();
                  scenes.RunAnimation();
                  scenes.RunLateUpdates();
                  scenes.RunEffects();
                  audio_->Update(time.Delta());
              }));
    engine.On(engine::FrameStage::Destroys,
              [](const engine::Time&) { engine::SceneManager::Get().EndFrame(); });
    engine.On(engine::FrameStage::Render,
              [](const engine::Time&) { engine::SceneRenderer::Get().RenderFrame(); });

    // Set once by hand because the signal below reports only later changes of size.
    engine::SceneRenderer::Get().SetScreenPixels(engine.ScreenPixels());
    engine.OnScreenSize().Connect(
        [](core::IVec2 pixels) { engine::SceneRenderer::Get().SetScreenPixels(pixels); });
    // Captures this, so the connection is tied to anchor_ as well.
    engine.OnPause().Connect([this](bool paused) { audio_->SetPaused(paused); }, &anchor_);
    // The one close path: whatever closed the game, the player's settings are kept.
    engine.OnClose().Connect(
        [this] {
            // A save that failed while the game ran is tried once more, and files lost
            // with a removed data folder are written again.
            if (preferences_->Unsaved() || preferences_->Gone()) preferences_->Save();
            // The game may close before its settings exist, so HasPrefs is asked first; Prefs is
            // then saved only if something is unsaved or the files are gone.
            if (Tarvok::Progress::Game::HasPrefs() &&
                (Tarvok::Progress::Game::Prefs().Unsaved() || Tarvok::Progress::Game::Prefs().Gone())) {
                try {
                    Tarvok::Progress::Game::Prefs().Save();
                } catch (const std::exception& e) {
                    // A failed save is logged and goes no further, so the rest of the closing
                    // still takes place.
                    core::Log::Error("Settings not saved at closing: {}", e.what());
                }
            }
            const engine::Time& time = engine_->GetTime();
            core::Log::Message("closing after {} frames in {:.2f} s", time.FrameCount(), time.RealTime());
        },
        &anchor_);
    WireUi(*this);
    WireKit(*this);
    WireHome(*resources_);
    // Everything the startup needs from the application, passed as values, callbacks and one plain
    // pointer. The preferences stay owned here and the callbacks refer to this object or its
    // engine, so the services must not be used after the application is destroyed.
    StartupServices services;
    services.contentFolder = contentFolder_;
    services.preferences = preferences_.get();
    services.systemLanguage = language_;
    services.frameCount = [this] { return static_cast<int64_t>(engine_->GetTime().FrameCount()); };
    services.makeFirstEnvironment = [this] { return MakeFirstEnvironment(*this); };
    services.tutorials = tutorials_;
    // The code is only recorded here; leaving the loop is a separate call. Both lambdas refer to
    // the Engine object that engine_ owns, not to the local name, so they remain valid after Wire
    // returns.
    services.exitWith = [&engine](int code) { engine.SetExitCode(code); };
    services.close = [&engine] { engine.Quit(); };
    // Taken from the engine's clock rather than the system's, so a clock supplied in the options
    // also determines the seed. The cast narrows the time to 32 bits.
    services.notificationSeed = static_cast<uint32_t>(engine_->GetClock().UtcMilliseconds());
    // Moves the services into the factory, so nothing may be added to them after this line.
    WireFramework(*this, MainLoop::StartupFactory(std::move(services)));
    WirePageStatus(*this);
}

// The order is the reverse of the dependencies: statics go first, while the engine, device and
// sound they may refer to still exist, then shaders, sound and resources. The engine goes last
// because it owns the platform.
Application::~Application() {
    core::ResetStatics();
    engine::ShaderLibrary::Clear();
    audio_.Reset();
    resources_.reset();
    // Device resources go before the platform takes the GL context with it.
    engine::Graphics::SetDevice(nullptr);
    engine_.reset();
}

engine::AudioSystem& Application::GetAudio() const { return *audio_; }

// Returns when the loop ends, or at once on a platform that drives the frames itself; the value
// becomes the result of RunApplication.
int Application::Run() { return engine_->Run(); }

// Only BootError is turned into a message and exit code 1; any other exception reaches the caller.
// The pointer is declared outside the try block so that the application outlives it.
int RunApplication(BootOptions options) {
    std::unique_ptr<Application> app;
    try {
        app = Application::Boot(std::move(options));
    } catch (const BootError& e) {
        std::fprintf(stderr, "tarvok: %s\n", e.what());
        return 1;
    }
    const int code = app->Run();
    // In the browser the frames go on after Run returns, for as long as the page.
    if (engine::FrameLoopOutlivesCall()) static_cast<void>(app.release());
    // Read before the application is destroyed on leaving this function. Where the pointer was
    // released above, the destructor does not run and the engine stays alive for the frames still
    // to come.
    return code;
}

} // namespace app
