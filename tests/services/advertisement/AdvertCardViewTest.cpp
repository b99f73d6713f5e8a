// The local advert card on a real GUI over the baked content: it covers the screen,
// counts down with the service, and its skip button closes the advert without a
// reward through the service's own report.
#include "services/ServicesFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextureLoader.h"
#include "framework/localization/Localization.h"
#include "services/advertisement/AdvertCardView.h"
#include "services/advertisement/LocalMediationService.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/input/GuiFrame.h"
#include "ui/text/TextStartup.h"
#include "ui/text/label/Label.h"

namespace services_test {
namespace {

using namespace Nimbra;
using namespace Nimbra::Advertisement;

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

class AdvertCardViewTest : public ServicesFixture {
protected:
    void SetUp() override {
        const std::filesystem::path content(TARVOK_TEST_CONTENT);
        // This check comes before any other set-up. TearDown still runs after a skip, with service
        // and gui null, hence its guards.
        if (!std::filesystem::exists(content / "fonts/system/Config.txt"))
            GTEST_SKIP() << "content not baked";
        ServicesFixture::SetUp();
        engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        // Takes the place of the temporary content folder that UseContent would list. The base
        // fixture owns the object and drops it in its TearDown.
        resources = std::make_unique<engine::Resources>(content);
        engine::RegisterTextureLoader(*resources);
        Common::Utillities::SetResources(resources.get());
        UI::CameraGUI::Init();
        UI::CameraGUI::Update(kWidth, kHeight);
        UI::GUI::Init(UI::UnitType::points);
        UI::TextStartup::Init();
        UI::TextStartup::RegisterDefaultFont();
        UI::TextStartup::RegisterGameFonts();
        UI::Atlas::LockTemporary("ui/atlas/main/", "main");
        UI::Atlas::LockTemporary("ui/atlas/buttons/", "buttons");
        Common::Localization::ReloadLocalization("en", "local/en/strings/");
        gui = core::Make<UI::GUI>("Card");
        service = core::Make<LocalMediationService>();
        // The service gets a plain pointer to the fixture's view, so TearDown takes it back before
        // anything is dismantled.
        service->SetView(&view);
        service->Init("key", {"rewardedvideo"});
    }
    void TearDown() override {
        if (service) service->SetView(nullptr);
        // The order matters: the view hides its card while the GUI still exists, then the GUI
        // goes, then the atlases, and the resources, shaders and device that they were made with
        // go last.
        view.Hide();
        if (gui) gui->Remove();
        gui.Reset();
        core::ReleaseRemoved();
        UI::Atlas::UnloadAllAtlas();
        ServicesFixture::TearDown();
        engine::ShaderLibrary::Clear();
        engine::Graphics::SetDevice(nullptr);
    }
    // One frame with these touches (GUI pixels, y down).
    void Step(std::initializer_list<std::pair<engine::TouchPhase, core::Vec2>> touches = {}) {
        auto& frame = UI::GuiFrame::Current();
        // Clearing first makes a touch last for one frame. Every touch has id 1, so a Began in one
        // step and an Ended in the next belong to the same finger.
        frame.touches.clear();
        for (const auto& [phase, at] : touches) {
            engine::Touch t;
            t.id = 1;
            t.phase = phase;
            // Engine touches count y up from the bottom, so a point 100 pixels below the top
            // becomes 1170 - 100 = 1070.
            t.position = {at.x, static_cast<float>(kHeight) - at.y};
            frame.touches.push_back(t);
        }
        Frame();
        gui->Update();
        core::ReleaseRemoved();
    }
    // Searches depth first, a parent before its children, and returns the first match, or null
    // when no element has the name.
    UI::Element* Find(UI::Element& e, std::string_view name) {
        if (e.name() == name) return &e;
        for (UI::Element* c = e.firstChild(); c; c = c->nextElement())
            if (UI::Element* found = Find(*c, name)) return found;
        return nullptr;
    }
    std::string CountText() {
        // The number is the card's only label in the BNMachine face.
        std::string text;
        // The label is recognised by its text, which must hold nothing but digits, and the last
        // match in tree order wins. The lambda is a std::function because it calls itself.
        std::function<void(UI::Element&)> walk = [&](UI::Element& e) {
            if (auto* label = dynamic_cast<UI::Label*>(&e);
                label && label->text().find_first_not_of("0123456789") == std::string::npos)
                text = label->text();
            for (UI::Element* c = e.firstChild(); c; c = c->nextElement())
                walk(*c);
        };
        walk(gui->RootNode());
        return text;
    }

    core::Ref<UI::GUI> gui;
    AdvertCardView view;
    core::Ref<LocalMediationService> service;
};

TEST_F(AdvertCardViewTest, CountsDownAndSkipsWithoutAReward) {
    // Loading takes some frames; 120 steps of 1/60 s allow it 2 s of clock time.
    for (int i = 0; i < 120 && !service->IsRewardedVideoAvailable(); ++i)
        Step();
    ASSERT_TRUE(service->IsRewardedVideoAvailable());
    int closed = 0, rewarded = 0;
    service->Reports().rewardedClosed += [&] { ++closed; };
    service->Reports().rewardedRewarded += [&](const std::string&) { ++rewarded; };
    service->ShowRewardedVideo("FuelRestore");
    Step();
    ASSERT_TRUE(view.Shown());
    UI::Element* card = Find(gui->RootNode(), AdvertCardView::kCardName);
    ASSERT_NE(card, nullptr);
    EXPECT_GE(card->v2Size().x, static_cast<float>(kWidth)) << "the card covers the screen";
    EXPECT_EQ(CountText(), "5");
    // 70 frames are about 1.17 s, so a count that began at 5 stands near 3.8 and, rounded up,
    // reads 4.
    for (int i = 0; i < 70; ++i)
        Step();
    EXPECT_EQ(CountText(), "4");

    UI::Element* skip = Find(gui->RootNode(), AdvertCardView::kSkipButtonName);
    ASSERT_NE(skip, nullptr);
    // The middle of the button: a corner at (400, 20) and a size of (100, 40) would give (450,
    // 40).
    const core::Vec2 at = skip->v2Position() + skip->v2Size() * 0.5f;
    Step({{engine::TouchPhase::Began, at}});
    Step({{engine::TouchPhase::Ended, at}});
    EXPECT_FALSE(view.Shown());
    // The view is gone at once, but the closed report may need a few more frames.
    for (int i = 0; i < 3 && closed == 0; ++i)
        Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(Find(gui->RootNode(), AdvertCardView::kCardName), nullptr);
}

} // namespace
} // namespace services_test
