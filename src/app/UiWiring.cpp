#include "app/UiWiring.h"

#include "app/Application.h"
#include "app/develop/DevConsole.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentParts.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/input/Cursor.h"
#include "ui/input/GuiFrame.h"
#include "ui/text/Font.h"
#include "ui/text/TextStartup.h"
#include "ui/text/area/TextInputKeys.h"

#include <algorithm>

namespace app {

namespace {

using namespace Nimbra;

void UpdateGuiCamera(const engine::Engine& engine) {
    const core::IVec2 screen = engine.ScreenPixels();
    UI::CameraGUI::Update(screen.x, screen.y);
}

UI::TextInputKeys::Key KeyOf(const engine::Input& input, engine::Key key) {
    // A held key repeats: each repeat moves the caret as a fresh press would.
    return {input.IsDown(key), input.Typed(key)};
}

// A long frame (a screen being built) must not swallow the interface's animations,
// such as the loading picture's fade that starts just then.
constexpr float kMaxGuiStepSeconds = 0.1f;

void TakeInput(const engine::Input& input, float deltaSeconds) {
    UI::GuiFrame::Take(input, std::min(deltaSeconds, kMaxGuiStepSeconds));
    UI::TextInputKeys& keys = UI::TextInputKeys::Current();
    keys.left = KeyOf(input, engine::Key::Left);
    keys.right = KeyOf(input, engine::Key::Right);
    keys.home = KeyOf(input, engine::Key::Home);
    keys.end = KeyOf(input, engine::Key::End);
    keys.del = KeyOf(input, engine::Key::Delete);
}

} // namespace

void InitUi(core::IVec2 screenPixels) {
    UI::GUI::Init(UI::UnitType::points);
    UI::CameraGUI::Init();
    UI::CameraGUI::SetSizeChangedCallback([] { FApplication::ScreenSizeChanged(); });
    UI::CameraGUI::Update(screenPixels.x, screenPixels.y);
    UI::Cursor::InitCursor();
    UI::TextStartup::Init();
    UI::TextStartup::RegisterDefaultFont();
    DevConsole::Install();
}

void WireUi(Application& application) {
    engine::Engine& engine = application.GetEngine();
    ApplicationHooks& hooks = FApplication::Hooks();
    hooks.initSdk = [&engine] { InitUi(engine.ScreenPixels()); };
    hooks.guiCameraUpdate = [&engine] { UpdateGuiCamera(engine); };
    hooks.prepareToReload = [] {
        UI::Atlas::UnloadAllAtlas();
        UI::Font::UnloadAllFonts();
        UI::CameraGUI::Reset();
        UI::Cursor::Reset();
    };
    Environments::Services().guiCameraMode = [](bool stackedOver3d) {
        if (stackedOver3d)
            UI::CameraGUI::Camers3DEnabled();
        else
            UI::CameraGUI::Camers3DDesabled();
    };
    // The input stage runs before the application stage, where the environments
    // (and with them their GUIs) update.
    engine.On(engine::FrameStage::Input,
              [&engine](const engine::Time& time) { TakeInput(engine.GetInput(), time.Delta()); });
    // After the scene's cameras: the GUI camera clears depth only over a 3-D picture.
    engine.On(engine::FrameStage::Render, [](const engine::Time&) {
        if (UI::GUI* gui = UI::GUI::Active(); gui && !gui->removed())
            gui->Render(engine::SceneRenderer::Get().Frame());
    });
}

} // namespace app
