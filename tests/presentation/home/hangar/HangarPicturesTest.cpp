// The hangar page of the real application drawn with GL into pictures in the
// temporary folder, in each language, over a profile with weapons, armour, drones
// and boosters fitted: the equipment tab and the jet list comparing a locked jet.
// Every text on show must be found. Skips without GL or baked content.
#include "driver/GameDriver.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/localization/Localization.h"
#include "presentation/home/hangar/HangarSection.h"
#include "presentation/home/hangar/HangarShipTitleBlock.h"
#include "presentation/home/hangar/JetSubSection.h"
#include "presentation/home/shell/HomeScreen.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"
#include "ui/gui/GUI.h"
#include "ui/text/label/Label.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Tarvok::Emvironments::Base;
using Tarvok::Progress::FittingSlotID;
using Tarvok::Progress::ItemID;

// Boots the whole game once per language, with the game's data under a temporary folder of its
// own.
struct HangarPictures : testing::TestWithParam<const char*> {
    // Must stay above `root`: members are initialised in order of declaration, and `root` is read
    // from it.
    testing_support::TempFolder temp{"hangar-pictures"};
    fs::path root = temp.Path();
    driver::DriverOptions options;

    void SetUp() override {
        // One font file stands for all the baked content. A skip in SetUp also keeps the test body
        // from running.
        if (!fs::exists(options.contentFolder / "fonts/system/Config.txt"))
            GTEST_SKIP() << "content not baked";
        options.dataFolder = root / "data";
        options.gl = true;
        options.screenPixels = {540, 1170};
    }

    // Builds an item and puts it in the profile's storage. Tier and level are used only for an
    // ItemEquipment; for other items the cast gives null and both are ignored. The local Ref ends
    // with the call, so the reference returned relies on the storage keeping the item.
    static Tarvok::Progress::InventoryItem& Give(ItemID id, int tier, int level) {
        Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
        core::Ref<Tarvok::Progress::InventoryItem> item = state.Items().Get(id)->BuildItem();
        if (auto* equipment = dynamic_cast<Tarvok::Progress::ItemEquipment*>(item.Get())) {
            equipment->ChangeTier(static_cast<Tarvok::Progress::ItemTier>(tier));
            equipment->SetLevel(level);
        }
        state.Inventory().Storage().AddItem(item, "test");
        return *item;
    }
    static void Fit(FittingSlotID slot, ItemID id, int tier, int level) {
        // The cast is unchecked, so `id` must name a piece of equipment.
        auto& item = static_cast<Tarvok::Progress::ItemEquipment&>(Give(id, tier, level));
        Tarvok::Progress::Game::State().Inventory().Fitting().GetSlot(slot).SetEquipment(
            core::Ref<Tarvok::Progress::ItemEquipment>(&item));
    }
    // Walks the active GUI's tree and fails for each visible label with the "#UNDEF#" marker in
    // its text, naming the label's parents. Hidden labels are passed over. The ASSERT leaves only
    // this function, so the caller carries on after it.
    static void ExpectNoMissingText() {
        Nimbra::UI::GUI* gui = Nimbra::UI::GUI::Active();
        ASSERT_NE(gui, nullptr);
        gui->RootNode().SelfAndEachChildren(
            [](Nimbra::UI::Element& e) {
                if (auto* label = dynamic_cast<Nimbra::UI::Label*>(&e); label && e.realVisible()) {
                    EXPECT_EQ(label->text().find("#UNDEF#"), std::string::npos) << e.parentStack();
                }
            },
            true);
    }
};

TEST_P(HangarPictures, EquipmentAndJetTabs) {
    // The glyph texture grows when a language brings many new glyphs; it says so.
    testing_support::ExpectLog growing(core::LogLevel::Warning, "Needgrow texture", 0);
    // Declared outside the try block so that the game outlives it. Only a BootError turns into a
    // skip; any other exception fails the test.
    std::unique_ptr<driver::GameDriver> game;
    try {
        game = std::make_unique<driver::GameDriver>(options);
    } catch (const app::BootError& e) {
        GTEST_SKIP() << e.what();
    }
    game->Step(driver::kStartupFrames);
    game->StepFor(2.0);
    const std::string language = GetParam();
    // The strings are loaded before the hangar is opened, so its pictures come out in the language
    // under test.
    Nimbra::Common::Localization::ReloadLocalization(language, "local/" + language + "/strings/");

    // No two of these slots share a level (14, 6, 9, 3, 20), so a value drawn in the wrong slot
    // can be told from the picture.
    Fit(FittingSlotID::MainGun, ItemID::WeaponMainPlasmaGun, 3, 14);
    Fit(FittingSlotID::SecondaryGun, ItemID::WeaponSecondaryRocketlauncher, 2, 6);
    Fit(FittingSlotID::Armor, ItemID::ArmorComposite, 2, 9);
    Fit(FittingSlotID::Drone_1, ItemID::DroneBayMachinegun, 1, 3);
    Fit(FittingSlotID::Drone_2, ItemID::DronBayAvenger, 4, 20);
    auto& booster = static_cast<Tarvok::Progress::ItemBooster&>(Give(ItemID::Boosters_RepairKit, 1, 1));
    Tarvok::Progress::Game::State().Inventory().Fitting().GetBoosterSlot(1).SetBooster(
        core::Ref<Tarvok::Progress::ItemBooster>(&booster));

    HomeScreen* screen = HomeScreen::Current();
    ASSERT_NE(screen, nullptr);
    screen->SwitchToPage(HomeScreen::Hangar);
    game->StepFor(1.0);
    ExpectNoMissingText();
    // The language is part of the file name, so the three runs don't overwrite each other's
    // pictures.
    EXPECT_TRUE(
        game->SavePng(fs::temp_directory_path() / fmt::format("tarvok-hangar.equipment.{}.png", language)));

    auto& page = static_cast<HangarSection&>(screen->page(HomeScreen::Hangar));
    // No tap is made here, so the strip's button and the section are set separately, and both need
    // the same index.
    page.hangarMenu().SelectButton(1);
    page.SwitchSection(1);
    // A cast to a reference throws when another tab is on show, so the lines below can rely on
    // having the jet list.
    auto& jets = dynamic_cast<JetSubSection&>(*page.currentSubSection());
    ASSERT_GE(jets.Cards().size(), 3u);
    jets.SelectSlot(*jets.Cards()[2]);
    game->StepFor(1.0);
    ExpectNoMissingText();
    EXPECT_TRUE(
        game->SavePng(fs::temp_directory_path() / fmt::format("tarvok-hangar.jets.{}.png", language)));

    // A swipe along the list, then a tap on the last card: the header names that jet.
    {
        // Elements and touches count y from opposite edges of the screen, so the centre is
        // flipped: at a height of 1170, an element centred at y = 200 is touched at y = 970.
        const float h = static_cast<float>(options.screenPixels.y);
        const auto Centre = [&](const Nimbra::UI::Element& e) {
            const core::Vec2 c = e.v2Position() + e.v2Size() * 0.5f;
            return core::Vec2(c.x, h - c.y);
        };
        const core::Vec2 from = Centre(*jets.Cards()[1]);
        // Thirteen points 25 pixels apart, starting on the second card: the finger ends 300 pixels
        // to the left.
        std::vector<core::Vec2> path;
        for (int i = 0; i <= 12; ++i)
            path.push_back(from - core::Vec2(25.0f * static_cast<float>(i), 0.0f));
        game->Drag(path);
        game->StepFor(1.0);
        JetListItem& last = *jets.Cards().back();
        // The centre is read after the swipe has settled, since the scroll has moved the card.
        game->Tap(Centre(last));
        game->StepFor(1.0);
        EXPECT_EQ(jets.Selected(), &last);
        EXPECT_EQ(page.shipTitleBlock().shipNameLabel().text(), "\u2588 " + last.ShipSlot->Ship().Name);
        EXPECT_TRUE(game->SavePng(fs::temp_directory_path() /
                                  fmt::format("tarvok-hangar.jets-swiped.{}.png", language)));
    }

    // An unlocked jet other than the active one offers the make-main button.
    jets.Cards()[1]->ShipSlot->Open("");
    // The jet is opened before it is selected because the button is decided on selection; the
    // other way round it would stay hidden.
    jets.SelectSlot(*jets.Cards()[1]);
    game->StepFor(0.5);
    EXPECT_TRUE(jets.makeMainButton().bVisible());
    EXPECT_TRUE(
        game->SavePng(fs::temp_directory_path() / fmt::format("tarvok-hangar.makemain.{}.png", language)));
}

INSTANTIATE_TEST_SUITE_P(Languages, HangarPictures, testing::Values("en", "ru", "fr"));

} // namespace
