// The advert system that runs with no service: rewarded adverts complete after a
// short wait, interstitials cover the screen for 3 s, readiness flips with the clock.
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "framework/statistic/MetricsController.h"
#include "services/AdvertsFixture.h"
#include "services/advertisement/ModAsdProvider.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

using namespace Nimbra;
using namespace Nimbra::Advertisement;

namespace {

// Holds the provider switched on for the test. The pointer does not own it: Activate returns a
// reference, and the test only keeps its address.
class SubstituteAdvertsTest : public services_test::AdvertsFixture {
protected:
    ModAsdProvider* ads = nullptr;
    void SetUp() override {
        AdvertsFixture::SetUp();
        // The base SetUp runs first, so that the config handed to Activate is ready.
        ads = &ModAsdProvider::Activate(true, config);
    }
};

TEST_F(SubstituteAdvertsTest, RewardCompletesAfterItsWaitAndReadinessFlipsEveryThirdTick) {
    EXPECT_EQ(&AdsProvider::active(), ads);
    // No banner: a request is reported as a failed advert, never as shown.
    EXPECT_FALSE(ads->bottomBannerReadyReady());
    // The queue may already hold metrics from activation, so the test measures the growth by one
    // and not the whole size.
    const size_t queued = Statistic::MetricsController::Queued().size();
    ads->ShowBottomBanner("bottom");
    EXPECT_EQ(Statistic::MetricsController::Queued().size(), queued + 1);
    ads->HideBottomBanner();
    ads->EnableGDPRAgreement();

    std::vector<VideoViewResult> results;
    std::vector<std::string> completed;
    ads->Rewarded().OnComplited += [&](const std::string& p) { completed.push_back(p); };
    // The outcome comes back by two routes: this callback gets the result, while OnComplited gets
    // the placement name passed here.
    ASSERT_TRUE(ads->Rewarded().Start([&](VideoViewResult r) { results.push_back(r); }, "FuelRestore"));
    Frame(0.5);
    EXPECT_TRUE(results.empty()) << "not before 0.75 s";
    // The waits add up to 1.0 s, past the 0.75 s the advert needs; the plain frame after them
    // leaves room for the answer to arrive.
    Frame(0.5);
    Frame();
    EXPECT_EQ(results, (std::vector<VideoViewResult>{VideoViewResult::Complited}));
    EXPECT_EQ(completed, (std::vector<std::string>{"FuelRestore"}));

    // One tick a second: ready after the third, not ready after the sixth.
    const bool before = ads->Rewarded().CheckReady();
    std::vector<bool> seen;
    for (int second = 0; second < 6; ++second) {
        Frame(1.0);
        Frame();
        seen.push_back(ads->Rewarded().CheckReady());
    }
    // Each sample is compared with the one before it, and the first with the state before the
    // loop, so the starting phase does not matter. Starting from not ready, the samples F F T T T
    // F give flips at the third and the sixth.
    int flips = 0;
    for (size_t i = 0; i < seen.size(); ++i)
        flips += seen[i] != (i == 0 ? before : seen[i - 1]);
    EXPECT_EQ(flips, 2) << "two flips in six ticks";
}

TEST_F(SubstituteAdvertsTest, InterstitialCoversTheScreenForThreeSeconds) {
    engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
    engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    UI::CameraGUI::Init();
    UI::CameraGUI::Update(540, 1170);
    UI::GUI::Init(UI::UnitType::points);
    // The GUI has to exist before the advert starts, because the quad is hung on its root node.
    auto gui = core::Make<UI::GUI>("Game");

    ads->Interstatial().Prepare();
    EXPECT_TRUE(ads->Interstatial().IsReady());
    int calls = 0;
    ads->Interstatial().TryStart([&] { ++calls; }, "battle.ended");
    // The cast is unchecked; it holds because this provider's interstitial is a MocedInterstatial.
    auto& moced = static_cast<MocedInterstatial&>(ads->Interstatial());
    ASSERT_NE(moced.Quad(), nullptr) << "a full-screen quad while the advert shows";
    EXPECT_EQ(moced.Quad()->parentNode(), &gui->RootNode());
    Frame(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(moced.Quad(), nullptr);
    // 2.0 s and 1.5 s make 3.5 s, past the three seconds of cover.
    Frame(1.5);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(moced.Quad(), nullptr);
    EXPECT_FALSE(ads->Interstatial().IsReady()) << "a shown advert is used up";

    // Taken down in the reverse order of set-up: the GUI and its removed objects go while the
    // shaders and the device still exist.
    gui->Remove();
    gui.Reset();
    core::ReleaseRemoved();
    engine::ShaderLibrary::Clear();
    engine::Graphics::SetDevice(nullptr);
}

} // namespace
