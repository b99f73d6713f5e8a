#pragma once
// A GUI on a 1080 x 1920 screen with the null render device, the real GUI shader
// and a hand-fed frame of touches.
#include "core/Object.h"
#include "engine/input/Touch.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/input/GuiFrame.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ui_test {

using namespace Nimbra::UI;

class UiFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    void SetUp() override {
        engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        CameraGUI::Init();
        CameraGUI::Update(kWidth, kHeight);
        GUI::Init(UnitType::points);
        gui = core::Make<GUI>("Test");
    }
    void TearDown() override {
        if (gui) gui->Remove();
        gui.Reset();
        core::ReleaseRemoved();
        core::ReleaseRemoved();
        engine::ShaderLibrary::Clear();
        engine::Graphics::SetDevice(nullptr);
    }

    // One frame: the touches given (GUI pixels, y down), then the release of removed objects.
    void Frame(std::initializer_list<engine::Touch> touches = {}) {
        GuiFrame::Current().touches.assign(touches.begin(), touches.end());
        gui->Update();
        core::ReleaseRemoved();
    }
    static engine::Touch Finger(int id, engine::TouchPhase phase, core::Vec2 guiPixels) {
        engine::Touch t;
        t.id = id;
        t.phase = phase;
        t.position = {guiPixels.x, static_cast<float>(kHeight) - guiPixels.y};
        return t;
    }
    Rect& Root() { return gui->RootNode(); }

    core::Ref<GUI> gui;
};

} // namespace ui_test
