/*
 * Starts the GUI application for a test, drives it frame by frame on a manual clock and takes it
 * down again. SetUp installs the clock, render device, metrics, resources and fonts before it
 * creates the application, and TearDown releases objects before the services they may use. Run,
 * Hold and Tap all go through Frame, which feeds touches in, advances time and updates first the
 * application and then the scene. Much of the state is global, so whatever a test leaves behind
 * would reach the next one.
 */
#include "presentation/kit/support/KitFixture.h"

#include "engine/assets/Resources.h"
#include "engine/audio/ClipLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshLoader.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/KitStartup.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/CameraGUI.h"
#include "ui/input/GuiFrame.h"
#include "ui/text/Font.h"
#include "ui/text/glyphs/CharacterList.h"
#include "ui/text/packer/GlyphPacker.h"

#include <filesystem>
#include <memory>

namespace kit_test {

namespace UI = Nimbra::UI;

namespace {

const std::filesystem::path kContent = TARVOK_TEST_CONTENT;
// Owns the loaders and what they load. Utillities is given only the raw pointer, so it has to be
// cleared before this is reset.
std::unique_ptr<engine::Resources> gResources;

} // namespace

core::Ref<Nimbra::Environments::IEnvironmentGui> KitEnvironment::CreateGUI() {
    return core::Make<UI::GUI>("Kit");
}

void KitFixture::SetUp() {
    Nimbra::Common::Clocks::Use(&clock);
    if (UseGles()) {
        engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
    } else {
        engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
    }
    // Shaders are read from the source tree, while the other assets come from the baked content
    // folder.
    engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    UI::CameraGUI::Init();
    UI::CameraGUI::Update(kWidth, kHeight);
    UI::Metrics::SetScreenPixelsHigh(static_cast<float>(kHeight));
    UI::GUI::Init(UI::UnitType::points);
    // The skip leaves only this function. GoogleTest still calls TearDown, which therefore has to
    // cope with missing resources and no application, and a derived SetUp must check IsSkipped
    // before it goes on.
    if (!std::filesystem::exists(kContent / "ui/atlas/buttons/map.txt"))
        GTEST_SKIP() << "content is not baked";
    gResources = std::make_unique<engine::Resources>(kContent);
    engine::RegisterTextureLoader(*gResources);
    // As the application does: item thumbnails load their models.
    engine::RegisterMeshLoader(*gResources);
    engine::RegisterAudioLoaders(*gResources);
    Nimbra::Common::Utillities::SetResources(gResources.get());
    UI::CharacterList::Init();
    UI::GlyphPacker::Init();
    UI::Font::SetDefault(UI::Font::CreateDistanceFeildFont({"system"}));
    for (const char* font : {"Roboto", "RobotoBold", "Harvest", "Jura"})
        UI::Font::AddFont(font, UI::Font::CreateDistanceFeildFont({font}));
    Nimbra::Common::Localization::ParceDefaultFolder("local/en/strings/");
    Nimbra::Common::Localization::ParceResourceFolder("en", "local/en/strings/");
    Tarvok::GUI::KitStartup::Init();
    Nimbra::FApplication::InitApplication([] { return core::Make<KitEnvironment>(); });
    Frame();
}

void KitFixture::TearDown() {
    UI::GuiFrame::Current().touches.clear();
    // The second pass can take objects that were removed while the first was releasing others.
    // Both run while the atlases, shaders and device still exist.
    core::ReleaseRemoved();
    core::ReleaseRemoved();
    UI::Atlas::UnloadAllAtlas();
    engine::ShaderLibrary::Clear();
    engine::Graphics::SetDevice(nullptr);
    Nimbra::Common::Clocks::Use(nullptr);
    Nimbra::Common::Utillities::SetResources(nullptr);
    gResources.reset();
}

// The touches replace those of the previous frame, so an empty list means no finger is down.
// Touches, delta and clock are all set before the update that reads them, and removed objects are
// released last, after both the application and the scene have run.
void KitFixture::Frame(std::initializer_list<engine::Touch> touches, double seconds) {
    UI::GuiFrame::Current().touches.assign(touches.begin(), touches.end());
    UI::GuiFrame::Current().deltaSeconds = static_cast<float>(seconds);
    clock.Advance(seconds);
    Nimbra::FApplication::UpdateCycle(static_cast<float>(seconds));
    // Scene objects the windows show (reward scenes, chests) animate and go here.
    sceneSeconds_ += seconds;
    engine::SceneManager::Get().RunFrame({static_cast<float>(seconds), sceneSeconds_, ++sceneFrame_});
    core::ReleaseRemoved();
}

void KitFixture::Run(double seconds) {
    // The small margin keeps rounding in the summed sixtieths from adding a frame. A length
    // between frames is rounded up: 0.2 s gives 12 frames, 0.13 s gives 8.
    for (double t = 0.0; t < seconds - 1e-9; t += kFrameSeconds)
        Frame();
}

// Sends only stationary touches, so the caller begins the press first and ends it afterwards with
// the same finger id.
void KitFixture::Hold(core::Vec2 at, double seconds, int id) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrameSeconds)
        Frame({Finger(id, engine::TouchPhase::Stationary, at)});
}

void KitFixture::Tap(core::Vec2 at) {
    Frame({Finger(0, engine::TouchPhase::Began, at)});
    Frame({Finger(0, engine::TouchPhase::Stationary, at)});
    Frame({Finger(0, engine::TouchPhase::Ended, at)});
}

engine::Touch KitFixture::Finger(int id, engine::TouchPhase phase, core::Vec2 at) {
    engine::Touch t;
    t.id = id;
    t.phase = phase;
    // Engine touches count y from the bottom and GUI pixels from the top, so a GUI y of 400
    // becomes 1266 - 400 = 866.
    t.position = {at.x, static_cast<float>(kHeight) - at.y};
    return t;
}

core::Vec2 KitFixture::CentreOf(const UI::Element& e) { return e.v2Position() + e.v2Size() * 0.5f; }

// Dereferences the active GUI unchecked, so it may be used only after a SetUp that was not
// skipped.
UI::GUI& KitFixture::Gui() const { return *UI::GUI::Active(); }

Nimbra::Environments::Environment& KitFixture::Env() const {
    return *Nimbra::FApplication::Environments().Current();
}

} // namespace kit_test
