// Draws the game windows through GL ES at 540 x 1170 in every language into pictures
// left in the temporary folder to look at, and checks that no label lacks its text.
// Skips where the machine has no GL ES or the content is not baked.
#include "presentation/kit/support/PictureFixture.h"
#include "presentation/windows/support/WindowsFixture.h"

#include "core/math/Random.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/windows/career/AchivementsWindow.h"
#include "presentation/windows/career/PilotWayWindow.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/EventRewardWindow.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "support/LogGuard.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

class WindowPictures : public kit_test::PictureFixture<WindowsFixture> {
protected:
    // Reward icons name items by the item windows' strings.
    void Draw(const std::string& name) {
        DrawPicture(Gui(), "tarvok-windows", name, true,
                    [](const UI::Element& e) { return e.name() == "TitleLabel"; });
    }
    // Each language in turn, with the windows the scene builds.
    void EachLanguage(const std::string& name, const std::function<void()>& scene) {
        for (const char* language : {"en", "ru", "fr"}) {
            Nimbra::Common::Localization::ReloadLocalization(language,
                                                             std::string("local/") + language + "/strings/");
            scene();
            Draw(name + "." + language);
            for (auto& e : extra)
                e->Remove();
            extra.clear();
            PopUpWindow::CloseAll();
            while (SceneOverridedWindow::ActiveWindow())
                SceneOverridedWindow::ActiveWindow()->Close();
            Run(0.1);
        }
        Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
    }

    BuyableSlot& Slot(int uid) const {
        for (const auto& slot : Profile().Crates().Slots())
            if (slot->Uid() == uid) return dynamic_cast<BuyableSlot&>(*slot);
        throw std::logic_error("no slot");
    }

    core::Ref<engine::RenderTexture> target;
    engine::FrameRenderer renderer;
    // Shown by a scene that no window stack closes.
    std::vector<core::Ref<UI::Element>> extra;
};

TEST_F(WindowPictures, RewardAndCrateWindows) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    // Three alphabets fill the first glyph page; the packer grows it.
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    EachLanguage("reward.taken", [&] {
        std::vector<core::Ref<Reward>> rewards{
            GoldRevardPrefab(1, ItemRarity::Elite, 250, 250, nullptr).CreateReward(),
            StarsRevardPrefab(2, ItemRarity::Rare, 1200, 1200, nullptr).CreateReward()};
        UI::New<RewardTakedWindow>(rewards, RewardSource::FromCrate(core::Ref<Chest>(&Slot(13).Crate())))
            ->AppendToRoot();
        Run(2.0);
    });
    // Opened from a crate: the card shows the stars drawn, which the wallet gets.
    EachLanguage("crate.opened", [&] {
        ChestSlot& slot = *Profile().Crates().Slots().front();
        core::Ref<Reward> drawn;
        for (uint32_t seed = 1; seed < 200 && !drawn.As<Reward_Stars>(); ++seed) {
            core::SharedRandom().Seed(seed);
            drawn = slot.OpenSingle();
        }
        ASSERT_TRUE(drawn.As<Reward_Stars>());
        auto window = UI::New<RewardTakedWindow>(std::vector<core::Ref<Reward>>{drawn},
                                                 RewardSource::FromCrate(core::Ref<Chest>(&slot.Crate())));
        window->AppendToRoot();
        Run(0.5);
        TapOn(*window);
        Run(3.0);
    });
    EachLanguage("crate.purchased", [&] {
        Slot(11).IncrementCount(10);
        UI::New<CratePurshasedWindow>(Slot(11), nullptr);
        Run(0.5);
    });
    EachLanguage("crate.notenough", [&] {
        UI::New<CratesNotEnoughWindow>(Slot(13), 3);
        Run(0.5);
    });
    EachLanguage("crate.contents", [&] {
        UI::New<CrateContantInfo>(Slot(12).Crate());
        Run(0.8);
    });
}

// The card is a 3-D element of a GUI with no 3-D camera of its own: the reward
// scene's camera must still draw it among the scene's objects.
TEST_F(WindowPictures, TheOpenedRewardCardStandsInTheScene) {
    std::vector<core::Ref<Reward>> rewards{
        GoldRevardPrefab(1, ItemRarity::Elite, 250, 250, nullptr).CreateReward()};
    auto window =
        UI::New<RewardTakedWindow>(rewards, RewardSource::FromCrate(core::Ref<Chest>(&Slot(13).Crate())));
    window->AppendToRoot();
    Run(0.5);
    TapOn(*window);
    Run(3.0);
    Draw("reward.card");
    std::vector<engine::DrawItem> items;
    engine::SceneRenderer::Get().CollectDrawItems(items);
    // The card takes the layer of the reward scene's template.
    constexpr int kRewardSceneLayer = 14;
    const auto onCardLayer = std::count_if(items.begin(), items.end(), [](const engine::DrawItem& item) {
        return item.layer == kRewardSceneLayer;
    });
    EXPECT_GT(onCardLayer, 2);
    window->Close();
    Run(0.5);
}

// Half-way through its turn, where the camera sees the card's back.
TEST_F(WindowPictures, TheTurningRewardCardShowsItsBack) {
    std::vector<core::Ref<Reward>> rewards{
        GoldRevardPrefab(1, ItemRarity::Elite, 250, 250, nullptr).CreateReward()};
    auto window =
        UI::New<RewardTakedWindow>(rewards, RewardSource::FromCrate(core::Ref<Chest>(&Slot(13).Crate())));
    window->AppendToRoot();
    for (int step = 0; step < 80 && !window->card(); ++step)
        Run(0.05);
    Run(0.35);
    Draw("reward.card.turning");
    window->Close();
    Run(0.5);
}

TEST_F(WindowPictures, CareerGiftAndOfferWindows) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    testing_support::ExpectLog sprites{core::LogLevel::Warning, "not contain sprite", 0};
    EachLanguage("pilot.path", [&] {
        UI::New<PilotWayWindow>();
        Run(0.5);
    });
    EachLanguage("achievements", [&] {
        UI::New<AchivementsWindow>();
        Run(1.0);
    });
    EachLanguage("event.reward", [&] {
        std::vector<core::Ref<Reward>> rewards{
            GoldRevardPrefab(1, ItemRarity::Elite, 250, 250, nullptr).CreateReward(),
            StarsRevardPrefab(2, ItemRarity::Rare, 1200, 1200, nullptr).CreateReward()};
        auto gift = UI::New<EventRewardWindow>(
            rewards, Nimbra::Common::Localization::GetString("offer.comeback.text"), nullptr);
        gift->AppendToRoot();
        Run(2.5);
        extra.push_back(gift);
    });
    EachLanguage("free.offers", [&] {
        extra.push_back(UI::New<FreeOffersWindow>(Profile().Store().AdsOffers()));
        Run(0.5);
    });
    OffersSection& offers = Profile().Store().OffersSection();
    for (const char* name :
         {"noviceEngineer", "comeback", "notEnoughGold", "condorJet", "bumblebeeSet", "vipPilot"}) {
        EachLanguage(std::string("offer.") + name, [&] {
            Offer* offer = offers.GetByName(name);
            if (!offer) offer = offers.Fire(*offers.GetPrefabByName(name));
            ASSERT_NE(offer, nullptr) << name;
            OfferWindow::Create(*offer, false);
            Run(0.5);
        });
    }
}

} // namespace
} // namespace windows_test
