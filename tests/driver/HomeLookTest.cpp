// Pictures of the home for a person to look at, not a check: set TARVOK_HOME_LOOK to
// a folder and every page and tab of a returning player's home, and the windows opened
// from it, the offers, the gold sale and the crates' contents, are drawn there in the
// three languages, in a phone's tall window (540 x 1170)
// and in a wider one (720 x 1280).
#include "driver/DataFolderTest.h"
#include "driver/GameDriver.h"
#include "presentation/kit/support/GameSoldOffers.h"

#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "presentation/home/hangar/HangarSection.h"
#include "presentation/home/offers/ShopOffers.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/home/storage/ReactorSection.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/home/storage/crates/CrateSlotUI.h"
#include "presentation/home/storage/crates/CratesSection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/kit/windows/settings/SettingsWindow.h"
#include "presentation/windows/career/AchivementsWindow.h"
#include "presentation/windows/career/PilotWayWindow.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/SlotSelectors.h"
#include "support/LogGuard.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace Tarvok::Emvironments::Base;

// One case of the suite. The locale's first two letters and the width go into both the case's name
// and its picture names, so "ru_RU" at 720 gives case "ru_720" and files such as "map-ru-720.png".
// The height is in neither: two entries with the same language and width would clash.
struct Look {
    const char* locale;
    int width, height;
};

class HomeLookIn : public driver::DataFolderTestWithParam<Look> {
protected:
    // The folder is asked for first, so a run without it skips before any data is prepared. The
    // base set-up can skip as well, and a skip inside a called function returns from that function
    // alone, hence the second test. The options must be filled here, because StartHome() builds
    // the game from them.
    void SetUp() override {
        if (!DrawInto("TARVOK_HOME_LOOK")) GTEST_SKIP() << "set TARVOK_HOME_LOOK to draw the home";
        DataFolderTestOf::SetUp();
        if (IsSkipped()) return;
        options.screenPixels = {GetParam().width, GetParam().height};
        options.locale = GetParam().locale;
    }
    // Runs after a skipped set-up too, when the three members are still empty and the resets do
    // nothing. The log guards end in the reverse order of their making, and before the game is
    // destroyed.
    void TearDown() override {
        warnings.reset();
        errors.reset();
        game.reset();
    }
    // Starts the game and lets its home settle. Errors and warnings while it runs are
    // allowed: what these cases are for is the pictures.
    HomeScreen* StartHome() {
        // The guards are placed before the game is built, so that what it logs while starting is
        // covered as well. The pointer returned belongs to the running game and can be null, so
        // each test asserts on it before going on.
        errors.emplace(core::LogLevel::Error, "", 0);
        warnings.emplace(core::LogLevel::Warning, "", 0);
        game = std::make_unique<driver::GameDriver>(options);
        game->StepFor(3.0);
        return HomeScreen::Current();
    }
    // The first frames of a page sliding in, where a picture loaded late would be missing.
    void Opening(HomeScreen& home, int page, const std::string& name) {
        home.SwitchToPage(page);
        // Two frames in, then 0.15 s later: both pictures are meant to catch the page before it
        // settles. Nothing here waits for the slide to end, so the callers step on for 1.5 s
        // before they use the page.
        game->Step(2);
        Shot(name + "-opening-a");
        game->StepFor(0.15);
        Shot(name + "-opening-b");
    }
    // The folder is not tested for being empty, since SetUp() has skipped the case when there is
    // none. A repeated name within one case overwrites the earlier picture.
    void Shot(const std::string& name) {
        game->SavePng(look / fmt::format("{}-{}-{}.png", name, std::string(GetParam().locale).substr(0, 2),
                                         GetParam().width));
    }

    std::unique_ptr<driver::GameDriver> game;
    // Optional, because the guards must begin in StartHome() and end in TearDown(), not live as
    // long as the fixture.
    std::optional<testing_support::ExpectLog> errors, warnings;
};

// One game is taken through the hangar, the storage and the shop, so each picture also shows what
// the steps before it left behind. Casts to a reference throw if a page is of another type and so
// fail the case; casts to a pointer leave out their pictures and let the case go on.
TEST_P(HomeLookIn, DrawsEveryPageAndTab) {
    HomeScreen* home = StartHome();
    ASSERT_NE(home, nullptr);
    Shot("map");

    Opening(*home, HomeScreen::Hangar, "hangar");
    game->StepFor(1.5);
    auto& hangar = dynamic_cast<HangarSection&>(home->page(HomeScreen::Hangar));
    // As a tap on the tab strip does: the strip first, then the tab.
    for (int tab : {HangarSection::Equipment, HangarSection::Jets}) {
        hangar.hangarMenu().SelectButton(tab);
        hangar.SwitchSection(tab);
        game->StepFor(1.5);
        Shot(fmt::format("hangar-{}", tab));
    }

    Opening(*home, HomeScreen::Storage, "storage");
    game->StepFor(1.5);
    // The order matters to what follows: the loop ends on tab 2, and the reforge picture is taken
    // from whichever section is then current.
    for (int tab = 0; tab < 3; ++tab) {
        StorageSection::SwitchToSection(tab);
        game->StepFor(2.0);
        Shot(fmt::format("storage-{}", tab));
    }
    auto& storage = dynamic_cast<StorageSection&>(home->page(HomeScreen::Storage));
    // The reactor's reforge mode, with no source chosen.
    if (auto* reactor = dynamic_cast<ReactorSection*>(storage.currentSection())) {
        reactor->modeSwitch().Switch(Tarvok::GUI::Helpers::SwitcherState::Right);
        game->StepFor(1.0);
        Shot("storage-2-reforge");
    }
    // The crates of a stack that promises its rarity, each under its open bar.
    StorageSection::SwitchToSection(0);
    game->StepFor(1.0);
    if (auto* crates = dynamic_cast<CratesSection*>(storage.currentSection())) {
        // Indexes count from zero and rise, so the first one past the end can stop the loop: with
        // four slots, slot 2 is drawn and slot 4 ends it.
        for (size_t slot : {2u, 4u}) {
            if (slot >= crates->SlotsUI().size()) break;
            crates->Select(*crates->SlotsUI()[slot]);
            game->StepFor(1.5);
            Shot(fmt::format("storage-0-slot{}", slot));
        }
    }

    Opening(*home, HomeScreen::Shop, "shop");
    game->StepFor(1.5);
    auto& shop = dynamic_cast<ShopSection&>(home->page(HomeScreen::Shop));
    for (int tab : {ShopSection::kOffersTab, ShopSection::kCratesTab, ShopSection::kResourcesTab}) {
        shop.storageMenu().SelectButton(tab);
        shop.SwitchSection(tab);
        game->StepFor(2.0);
        Shot(fmt::format("shop-{}", tab));
    }
}

// The profile is changed step by step and never put back, so the order of the pictures counts. The
// armour is given before the hangar and storage are drawn, and the language switch comes last
// because anything drawn after it would be in the other language.
TEST_P(HomeLookIn, DrawsTheWindowsOfTheHome) {
    namespace Windows = Tarvok::GUI::Components;
    namespace UI = Nimbra::UI;
    ASSERT_NE(StartHome(), nullptr);
    // Removes the window itself and waits half a second, so that it is gone from the next picture.
    // A caller may pass a window made in the call: the temporary reference lives until the call
    // returns.
    auto shoot = [&](const core::Ref<UI::Element>& window, const std::string& name) {
        game->StepFor(2.0);
        Shot(name);
        window->Remove();
        game->StepFor(0.5);
    };
    // A fitted armour and a spare one of a higher tier, as a player has after a few crates.
    Tarvok::Progress::GameProgress& profile = Tarvok::Progress::Game::State();
    // The tier is set before the item enters the storage. The id must be of an item that is an
    // ItemEquipment, as ArmorComposite is in both calls.
    auto give = [&](Tarvok::Progress::ItemID id, int tier) {
        core::Ref<Tarvok::Progress::InventoryItem> item = profile.Items().Get(id)->BuildItem();
        auto* equipment = dynamic_cast<Tarvok::Progress::ItemEquipment*>(item.Get());
        equipment->ChangeTier(static_cast<Tarvok::Progress::ItemTier>(tier));
        profile.Inventory().Storage().AddItem(item, "look");
        return core::Ref<Tarvok::Progress::ItemEquipment>(equipment);
    };
    profile.Inventory()
        .Fitting()
        .GetSlot(Tarvok::Progress::FittingSlotID::Armor)
        .SetEquipment(give(Tarvok::Progress::ItemID::ArmorComposite, 1));
    // The result is dropped on purpose: this one stays in the storage, unfitted, at tier 2 against
    // the fitted one's 1.
    give(Tarvok::Progress::ItemID::ArmorComposite, 2);
    HomeScreen* home = HomeScreen::Current();
    home->SwitchToPage(HomeScreen::Hangar);
    game->StepFor(2.0);
    Shot("window-hangar-armour");
    home->SwitchToPage(HomeScreen::Storage);
    game->StepFor(1.0);
    StorageSection::SwitchToSection(1);
    game->StepFor(2.0);
    Shot("window-storage-armour");
    // Back to the map, so that the windows below open over it and "map-pilot-ready" later finds it
    // in view.
    home->SwitchToPage(HomeScreen::Map);
    game->StepFor(1.0);

    shoot(UI::New<Windows::SettingsWindow>(), "window-settings");
    shoot(UI::New<Windows::AchivementsWindow>(), "window-achievements");
    {
        // The list's lower half, whose rewards are resources and crates.
        auto window = UI::New<Windows::AchivementsWindow>();
        game->StepFor(1.0);
        window->achievHolder().ScrollintTo(1.0f);
        shoot(window, "window-achievements-end");
    }
    shoot(UI::New<Windows::PilotWayWindow>(), "window-pilot-path");
    shoot(UI::New<Windows::FreeOffersWindow>(Tarvok::Progress::Game::State().Store().AdsOffers()),
          "window-free-offers");
    for (auto slot : {Tarvok::Progress::FittingSlotID::MainGun, Tarvok::Progress::FittingSlotID::Armor})
        shoot(Windows::OpenEquipmentSelector(slot),
              fmt::format("window-selector-{}", static_cast<int>(slot)));

    // The first pilot-path stage ready to take: its button over the stage's line.
    Tarvok::Progress::DifficultyProgress& first =
        profile.Journey().Chapters().at(0).Levels().at(0)->GetDifficultyProgress(
            Tarvok::Model::Difficulty::Normal);
    for (auto task : {Tarvok::Progress::TaskID::Kill70, Tarvok::Progress::TaskID::Kill100,
                      Tarvok::Progress::TaskID::NoHit})
        first.CompliteTask(task);
    game->StepFor(2.0);
    Shot("map-pilot-ready");
    // The shop built in one language and shown after a switch to the next.
    home->SwitchToPage(HomeScreen::Shop);
    game->StepFor(2.0);
    // English goes to Russian, and the other two go to English. The picture's own language letters
    // stay those of the start: the "en_us" case at 540 writes
    // "shop-after-switch-to-ru-en-540.png".
    const std::string next = std::string(GetParam().locale).substr(0, 2) == "en" ? "ru" : "en";
    Nimbra::Common::Localization::ReloadLocalization(next, "local/" + next + "/strings/");
    game->StepFor(1.0);
    Shot("shop-after-switch-to-" + next);
}

TEST_P(HomeLookIn, DrawsTheOffersTheSaleAndTheCrates) {
    namespace Windows = Tarvok::GUI::Components;
    namespace UI = Nimbra::UI;
    HomeScreen* home = StartHome();
    ASSERT_NE(home, nullptr);
    Tarvok::Progress::OffersSection& offers = Tarvok::Progress::Game::State().Store().OffersSection();
    for (const char* name : {"noviceEngineer", "notEnoughGold", "condorJet", "vipPilot", "bumblebeeSet"}) {
        Tarvok::Progress::Offer* offer = offers.GetByName(name);
        // An offer the profile already has is shown as it is; one is fired from its prefab only
        // when there is none, which avoids a second of the same name.
        if (!offer) offer = offers.Fire(*offers.GetPrefabByName(name));
        ASSERT_NE(offer, nullptr) << name;
        core::Ref<Windows::OfferWindow> window = Windows::OfferWindow::Create(*offer, false);
        game->StepFor(2.0);
        Shot(fmt::format("offer-{}", name));
        window->Close();
        game->StepFor(0.6);
    }
    // The shipped sale is sold for money: the plain pop-up. One the game sells itself
    // shows its own, with its cards.
    ASSERT_TRUE(Windows::GoldNotEnoughWindowOffer::CheckAndCreate(1000000));
    game->StepFor(1.5);
    Shot("offer-gold-short");
    Windows::PopUpWindow::CloseAll();
    game->StepFor(0.6);
    // The first sale's window is closed before its offer is removed, and the offer is removed
    // before the other sale is registered, so that the second CheckAndCreate does not find the old
    // one. The dereference counts on the first call having put the offer in the section.
    offers.RemoveOffer(*offers.GetByName(Windows::GoldNotEnoughWindowOffer::kOfferName));
    kit_test::RegisterGameSoldSale(Tarvok::Progress::Game::State());
    ASSERT_TRUE(Windows::GoldNotEnoughWindowOffer::CheckAndCreate(1000000));
    game->StepFor(1.5);
    Shot("offer-gold-sale");
    Windows::PopUpWindow::CloseAll();
    game->StepFor(0.6);
    home->SwitchToPage(HomeScreen::Shop);
    game->StepFor(1.5);
    auto& shop = dynamic_cast<ShopSection&>(home->page(HomeScreen::Shop));
    for (int tab : {ShopSection::kOffersTab, ShopSection::kCratesTab}) {
        shop.storageMenu().SelectButton(tab);
        shop.SwitchSection(tab);
        game->StepFor(2.0);
        Shot(fmt::format("offers-shop-{}", tab));
        // The lower banners, the Bumblebee's among them.
        if (auto* list = dynamic_cast<ShopOffers*>(shop.currentSection())) {
            list->offersHolder().ScrollintTo(1.0f);
            game->StepFor(1.0);
            Shot(fmt::format("offers-shop-{}-end", tab));
        }
    }
    // The slot's Uid keeps the pictures of different slots apart. A profile without crates draws
    // none here and still passes.
    for (const auto& slot : Tarvok::Progress::Game::State().Crates().Slots()) {
        auto info = UI::New<Windows::CrateContantInfo>(slot->Crate());
        game->StepFor(1.5);
        Shot(fmt::format("crate-contents-{}", slot->Uid()));
        info->Remove();
        game->StepFor(0.6);
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, HomeLookIn,
                         ::testing::Values(Look{"en_us", 540, 1170}, Look{"ru_RU", 540, 1170},
                                           Look{"fr_FR", 540, 1170}, Look{"en_us", 720, 1280},
                                           Look{"ru_RU", 720, 1280}, Look{"fr_FR", 720, 1280}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             // An underscore joins the parts, as test names may not hold the
                             // hyphen used in the picture names.
                             return fmt::format("{}_{}", std::string(info.param.locale).substr(0, 2),
                                                info.param.width);
                         });

} // namespace
