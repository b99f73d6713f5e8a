#pragma once
// Pictures of the GUI through GL ES: sizes the GUI camera, the metrics and the scene
// renderer to the picture, and draws the scene's cameras and then a GUI into a PNG in
// a folder of the temporary directory, failing the test on any label that shows
// "#UNDEF#", and on any that shows Russian while another language is chosen. Skips
// where the machine has no GL ES. Any fixture of the kit's frame loop can be its base.
#include "engine/render/EglTestContext.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/TitleLine.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/text/label/Label.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kit_test {

inline constexpr int kPictureWidth = 540;
inline constexpr int kPictureHeight = 1170;

template <class Base>
class PictureFixture : public Base {
protected:
    // Labels a picture does not check for missing text.
    using Unchecked = std::function<bool(const Nimbra::UI::Element&)>;

    bool UseGles() const override { return true; }
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        Base::SetUp();
        if (this->IsSkipped()) return;
        Tarvok::GUI::Helpers::TitleLineStyle::Init();
        Nimbra::UI::CameraGUI::Update(kPictureWidth, kPictureHeight);
        Nimbra::UI::Metrics::SetScreenPixelsHigh(static_cast<float>(kPictureHeight));
        engine::SceneRenderer::Get().SetScreenPixels({kPictureWidth, kPictureHeight});
    }
    void TearDown() override {
        target.Reset();
        Base::TearDown();
    }

    // One frame, then the scene's cameras (when asked) and the GUI over them, saved
    // as <temp>/<folder>/<name>.png.
    engine::Image DrawPicture(Nimbra::UI::GUI& gui, const std::string& folder, const std::string& name,
                              bool withScene = true, const Unchecked& unchecked = {}) {
        // Made for each picture: pushing an environment loads a scene, which drops earlier targets.
        target = core::Make<engine::RenderTexture>(kPictureWidth, kPictureHeight, true, 1);
        this->Frame();
        if (withScene) engine::SceneRenderer::Get().RenderFrame();
        std::vector<engine::DrawItem> items;
        gui.CollectDrawItems(items);
        engine::CameraView view = Nimbra::UI::CameraGUI::View();
        view.clearColor = {0.0f, 0.106f, 0.161f, 1.0f};
        view.clear = engine::ClearFlags::Color;
        view.target = target.Get();
        renderer.Render(view, items);
        engine::Image image = engine::CaptureTexture(*target);
        const auto out = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(out);
        std::string error;
        EXPECT_TRUE(engine::SavePng(image, out / (name + ".png"), error)) << error;
        gui.RootNode().SelfAndEachChildren(
            [&](Nimbra::UI::Element& e) {
                auto* label = dynamic_cast<Nimbra::UI::Label*>(&e);
                if (!label || e.IsRemoved() || (unchecked && unchecked(e))) return;
                EXPECT_EQ(label->text().find("#UNDEF#"), std::string::npos) << name << ": " << e.name();
                // Text written into the code shows in one language whatever the player chose.
                if (Nimbra::Common::Localization::prefix() != "ru") {
                    EXPECT_FALSE(HasCyrillic(label->text()))
                        << name << ": " << e.name() << ": " << label->text();
                }
            },
            true);
        return image;
    }

    core::Ref<engine::RenderTexture> target;
    engine::FrameRenderer renderer;

private:
    // Cyrillic letters are two bytes in UTF-8, led by 0xD0 to 0xD3.
    static bool HasCyrillic(const std::string& text) {
        for (unsigned char c : text)
            if (c >= 0xD0 && c <= 0xD3) return true;
        return false;
    }
};

} // namespace kit_test
