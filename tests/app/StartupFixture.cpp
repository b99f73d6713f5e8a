/*
 * Sets up the global services that the start-up needs, starts the framework on them and takes them
 * down again. SetUp fills the services structure, which a test may still change before Start hands
 * it to the start-up factory. Frame then drives the framework by a manual clock, so the timing
 * does not depend on the machine. The clock, graphics device, shader root and resources are shared
 * globals, so TearDown has to undo them for the next test.
 */
#include "app/StartupFixture.h"

#include "app/UiWiring.h"
#include "app/startup/MainLoop.h"
#include "core/Object.h"
#include "core/Statics.h"
#include "engine/audio/ClipLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextureLoader.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "ui/gui/GUI.h"

#include <fstream>
#include <sstream>

namespace app_test {

namespace {

// The first environment of these tests: a GUI and nothing else, ready at once.
class PlainEnvironment : public Nimbra::Environments::Environment {
public:
    std::string TypeName() const override { return "PlainEnvironment"; }

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override {
        return core::Make<Nimbra::UI::GUI>(TypeName());
    }
    // Reports the scene as ready within the activation itself, so nothing waits for loading here.
    void ActivationAction() override { SceneReady(); }
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

} // namespace

void StartupFixture::SetUp() {
    const std::filesystem::path content(TARVOK_TEST_CONTENT);
    // The skip leaves SetUp at this point, but the test framework still calls TearDown, which
    // therefore has to cope with resources never made.
    if (!std::filesystem::exists(content / "fonts/system/Config.txt")) GTEST_SKIP() << "content not baked";
    Nimbra::Common::Clocks::Use(&clock);
    Nimbra::Common::PersistentData::SetFolder(folder);
    engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
    engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    resources = std::make_unique<engine::Resources>(content);
    engine::RegisterTextureLoader(*resources);
    engine::RegisterAudioLoaders(*resources);
    Nimbra::Common::Utillities::SetResources(resources.get());
    preferences = std::make_unique<engine::Preferences>(folder / "preferences.json");
    services.preferences = preferences.get();
    services.systemLanguage = "English";
    services.contentFolder = content;
    services.frameCount = [this] { return frames_; };
    services.makeFirstEnvironment = [] { return core::Make<PlainEnvironment>(); };
}

// Statics and removed objects go first, while the resources and the device they may use still
// exist. The shared pointer is cleared before the resources are destroyed, so it never dangles.
void StartupFixture::TearDown() {
    core::ResetStatics();
    core::ReleaseRemoved();
    core::ReleaseRemoved();
    Nimbra::Common::Utillities::SetResources(nullptr);
    resources.reset();
    engine::ShaderLibrary::Clear();
    engine::Graphics::SetDevice(nullptr);
    Nimbra::Common::Clocks::Use(nullptr);
}

void StartupFixture::Start() {
    // The hook has to be set before InitApplication, which starts the sequence that sets up the
    // interface.
    Nimbra::FApplication::Hooks().initSdk = [this] { app::InitUi(screen); };
    Nimbra::FApplication::InitApplication(app::MainLoop::StartupFactory(services));
}

void StartupFixture::Frame(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The frame number and the clock move before the update, so code run in it sees the new
        // frame's values. Sixty frames make one second.
        ++frames_;
        clock.Advance(1.0 / 60.0);
        Nimbra::FApplication::UpdateCycle(1.0f / 60.0f);
        core::ReleaseRemoved();
    }
}

// A file that does not exist reads as empty text, not as an error.
std::string StartupFixture::ReadData(const std::string& file) const {
    std::ifstream in(folder / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace app_test
