// The real game on a played profile whose files are damaged in ways every reader
// takes for whole: it comes back with its stars, items and fitting, and after it
// has saved both files still hold them. A second copy on a folder in use says so in
// the player's language and writes nothing.
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/device/FileProof.h"
#include "engine/device/Preferences.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "framework/save/ProgressFiles.h"
#include "presentation/home/hangar/HangarSection.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/kit/notices/SaveNotices.h"
#include "support/LogGuard.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include "core/json/JsonReader.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/InventoryItem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using driver::kStartupFrames;
using testing_support::ExpectLog;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Body(const std::string& file) {
    std::string body;
    for (size_t i = 14; i < file.size(); ++i)
        body.push_back(static_cast<char>(file[i] ^ file[4 + (i - 14) % 10]));
    return body;
}

std::string Encoded(const std::string& body) {
    std::string file = "qvk\x01";
    file.append(10, '\x01');
    for (char c : body)
        file.push_back(static_cast<char>(c ^ 1));
    return file;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

Tarvok::Progress::GameProgress& State() { return Tarvok::Progress::Game::State(); }

// What a saved profile holds that the player would miss.
struct Held {
    int stars = -1;
    size_t items = 0;
    int fittedGun = -1;
    bool operator==(const Held&) const = default;
};

void PrintTo(const Held& held, std::ostream* out) {
    *out << fmt::format("{} stars, {} items, gun {}", held.stars, held.items, held.fittedGun);
}

Held InGame() {
    Held held;
    held.stars = State().Consumables().Stars().Value();
    held.items = State().Inventory().Storage().AllItems().size();
    const auto gun = State().Inventory().Fitting().MainWeapon().Equipment().Value();
    held.fittedGun = gun ? gun->Uid() : 0;
    return held;
}

// The same read from a file, which must prove whole.
Held InFile(const fs::path& file) {
    const std::string body = Body(Bytes(file));
    EXPECT_EQ(engine::CheckProof(body).proof, engine::Proof::Whole) << file;
    const core::Json document = core::ParseJson(engine::WithoutProof(body));
    Held held;
    held.stars = document.Get("consumables").Get("stars").AsInt(-1);
    const core::Json inventory = document.Get("inventory");
    held.items = inventory.Get("storage").Get("items").Size();
    for (const core::Json& slot : inventory.Get("fitting").Get("slt").Items())
        if (slot.Get("id").AsInt(0) == 1) held.fittedGun = slot.Get("item").AsInt(0);
    return held;
}

struct SavedFilesTest : driver::DataFolderTest {
    // A profile of 122 stars with a second gun, saved twice: the live file holds 123.
    Held Play() {
        driver::GameDriver game(options);
        game.Step(kStartupFrames);
        State().Consumables().AddStars(122, "level");
        State().Inventory().Storage().AddItem(
            State().Items().Get(Tarvok::Progress::ItemID::WeaponMainMachinegun)->BuildItem(), "test");
        game.StepFor(1.5);
        State().Consumables().AddStars(1, "level");
        game.StepFor(1.5);
        const Held held = InGame();
        game.Engine().Quit();
        game.Step();
        return held;
    }
};

TEST_F(SavedFilesTest, APlayedProfileHoldsItsStarsItemsAndFittingThroughDamageThatParses) {
    const Held played = Play();
    ASSERT_EQ(played.stars, 123);
    ASSERT_NE(played.fittedGun, 0);
    const fs::path sav = options.dataFolder / "progress.sav", back = options.dataFolder / "progress.back";
    const std::string live = Bytes(sav), backup = Bytes(back);
    // Closing saved once more, so the backup holds the 123 stars too.
    const int backed = InFile(back).stars;
    ASSERT_EQ(backed, 123);
    const std::string body = Body(live);
    const std::string gun = std::to_string(played.fittedGun);
    const struct {
        const char* name;
        std::string damaged;
        bool withBackup;
        int stars;
    } cases[] = {
        {"the stars key gone", Replaced(body, "\"stars\":123,", ""), true, backed},
        {"the stars key twice", Replaced(body, "\"stars\":123", "\"stars\":123,\"stars\":0"), true, backed},
        {"the fitted gun's uid key changed", Replaced(body, "{\"uid\":" + gun + ",", "{\"uiz\":" + gun + ","),
         true, backed},
        {"a byte of the gold", Replaced(body, "\"gold\":", "\"gold\":9"), true, backed},
        {"gold a text, no backup", Replaced(body, "\"gold\":", "\"gold\":\"x\",\"was\":"), false, 123},
        {"the next uid a text, no backup", Replaced(body, "\"nuid\":", "\"nuid\":\"x\",\"was\":"), false,
         123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(options.dataFolder);
        fs::create_directories(options.dataFolder);
        Put(sav, Encoded(c.damaged));
        if (c.withBackup) Put(back, backup);
        {
            ExpectLog aside(core::LogLevel::Warning, "kept as progress.damaged");
            ExpectLog fromBackup(core::LogLevel::Warning, "read from its backup", c.withBackup ? 1 : 0);
            ExpectLog rebuilt(core::LogLevel::Warning, "did not read whole", c.withBackup ? 0 : 1);
            ExpectLog leftOut(core::LogLevel::Warning, "Saved value left out", 0);
            // The strict reads of the damaged file, before the backup or the rescue answers.
            ExpectLog parse(core::LogLevel::Error, "Component parse error", 0);
            ExpectLog renumbered(core::LogLevel::Warning, "Saved item", 0);
            driver::GameDriver game(options);
            game.Step(kStartupFrames);
            EXPECT_EQ(InGame(), (Held{c.stars, played.items, played.fittedGun}));
            // The first screen tells the player, and the game saves twice.
            EXPECT_NE(driver::FindShownElement("SaveUnreadableWindow"), nullptr);
            State().Consumables().AddStars(1, "level");
            game.StepFor(1.5);
            State().Consumables().AddStars(1, "level");
            game.StepFor(1.5);
            game.Engine().Quit();
            game.Step();
        }
        EXPECT_EQ(Bytes(options.dataFolder / "progress.damaged"), Encoded(c.damaged)) << "kept byte for byte";
        EXPECT_EQ(InFile(sav), (Held{c.stars + 2, played.items, played.fittedGun}));
        const Held inBackup = InFile(back);
        EXPECT_GE(inBackup.stars, c.stars);
        EXPECT_EQ(inBackup.items, played.items);
        EXPECT_EQ(inBackup.fittedGun, played.fittedGun);
    }
}

// A copy of the game holds the folder (here the test holds its lock, as a running
// copy would); a second copy started on it says so on every screen, in Russian for
// a Russian player, and leaves every file as it was. Once the first has let go the
// next copy finds the first one's progress and saves again.
TEST_F(SavedFilesTest, ASecondCopyOnAFolderInUseSaysSoAndWritesNothing) {
    // A Russian player: the language is kept in the preferences from the first start.
    options.locale = "ru_ru";
    const Held played = Play();
    auto files = [&] {
        std::vector<std::pair<std::string, std::string>> all;
        for (const auto& entry : fs::directory_iterator(options.dataFolder))
            all.emplace_back(entry.path().filename().string(), Bytes(entry.path()));
        std::sort(all.begin(), all.end());
        return all;
    };
    const auto before = files();
    // With TARVOK_HOME_LOOK set, the band is drawn over the hangar into that folder.
    const char* look = std::getenv("TARVOK_HOME_LOOK");
    options.gl = look != nullptr;
    const int first =
        ::open((options.dataFolder / "tarvok.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    {
        ExpectLog inUse(core::LogLevel::Warning, "is in use by another copy of the game");
        driver::GameDriver game(options);
        game.Step(kStartupFrames);
        EXPECT_EQ(InGame(), played);
        game.StepFor(0.5);
        auto* band = dynamic_cast<Tarvok::GUI::Components::SaveFailingBand*>(
            driver::FindShownElement("SaveFailingBand"));
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->label().text(), Nimbra::Common::Localization::GetString("save.failing.inuse"));
        EXPECT_NE(band->label().text().find("копия игры"), std::string::npos);
        // The band lies clear of the hangar's tabs, and a tap on JETS switches the tab.
        auto* home = Tarvok::Emvironments::Base::HomeScreen::Current();
        ASSERT_NE(home, nullptr);
        home->SwitchToPage(Tarvok::Emvironments::Base::HomeScreen::Hangar);
        game.StepFor(1.5);
        auto& hangar = dynamic_cast<Tarvok::Emvironments::Base::HangarSection&>(
            home->page(Tarvok::Emvironments::Base::HomeScreen::Hangar));
        Nimbra::UI::Element& strip = hangar.hangarMenu();
        EXPECT_TRUE(band->v2Position().y + band->v2Size().y <= strip.v2Position().y ||
                    band->v2Position().y >= strip.v2Position().y + strip.v2Size().y)
            << "the band covers the tabs";
        std::vector<Nimbra::UI::Element*> tabs;
        strip.SelfAndEachChildren(
            [&](Nimbra::UI::Element& e) {
                if (e.name() == "TabMenuButton") tabs.push_back(&e);
            },
            true);
        ASSERT_EQ(tabs.size(), 2u);
        const auto* before = hangar.currentSubSection();
        const core::Vec2 centre = tabs[1]->v2Position() + tabs[1]->v2Size() * 0.5f;
        game.Tap({centre.x, static_cast<float>(Nimbra::UI::CameraGUI::height()) - centre.y});
        game.StepFor(1.0);
        EXPECT_NE(hangar.currentSubSection(), before) << "the tap reached the JETS tab";
        if (look) game.SavePng(fs::path(look) / "save-inuse-hangar-ru.png");
        State().Consumables().AddStars(40, "level");
        game.App().GetPreferences().SetFloat("music", 0.25f);
        game.StepFor(2.5);
        game.Engine().Quit();
        game.Step();
    }
    EXPECT_EQ(files(), before) << "the second copy wrote nothing";
    ::close(first);
    driver::GameDriver game(options);
    game.Step(kStartupFrames);
    EXPECT_EQ(InGame(), played);
    EXPECT_EQ(driver::FindShownElement("SaveFailingBand"), nullptr);
    State().Consumables().AddStars(1, "level");
    game.StepFor(1.5);
    EXPECT_EQ(InFile(options.dataFolder / "progress.sav").stars, played.stars + 1);
}

} // namespace
