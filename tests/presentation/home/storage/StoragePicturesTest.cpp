// Draws every storage tab, with its 3-D hall behind, through GL ES at 540 x 1170 in
// every language into pictures in the temporary folder; checks that no text is
// missing. Skips where the machine has no GL ES.
#include "presentation/home/support/HomeFixture.h"
#include "presentation/kit/support/PictureFixture.h"
#include "support/LogGuard.h"

#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/Storage.h"
#include "framework/localization/Localization.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/storage/ReactorSection.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <filesystem>

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::Progress;

// One long test walks a single open storage page through its states and draws each of them. The
// steps depend on one another: each pass over a language must leave the page on the first tab for
// the next.
class StoragePictures : public kit_test::PictureFixture<HomeFixture> {
protected:
    // The loaded language is shared beyond this fixture, so English is put back before the base
    // class tears down, even when the test has failed midway.
    void TearDown() override {
        Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
        PictureFixture::TearDown();
    }
    void Draw(const std::string& name) { DrawPicture(Gui(), "tarvok-storage", name); }
    void Give(ItemID id, int tier, int level) {
        core::Ref<InventoryItem> item = Profile().Items().Get(id)->BuildItem();
        // Tier and level apply to equipment alone; for a booster the cast gives null and both
        // numbers are ignored.
        if (auto* equipment = dynamic_cast<ItemEquipment*>(item.Get())) {
            equipment->ChangeTier(static_cast<ItemTier>(tier));
            equipment->SetLevel(level);
        }
        Profile().Inventory().Storage().AddItem(item, "test");
    }
};

TEST_F(StoragePictures, EveryTabInEveryLanguage) {
    // Three languages' glyphs outgrow the first glyph texture.
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    Give(ItemID(53), 3, 12);
    Give(ItemID(21), 2, 7);
    Give(ItemID::ArmorComposite, 1, 3);
    Give(ItemID::Booster_Lish, 1, 1);
    Give(ItemID::Booster_Stars, 1, 1);
    int n = 0;
    // Adds 3, 10, 17, 24, 31 and then starts again at 3, so neighbouring stacks get different
    // increments.
    for (const auto& stack : Profile().Inventory().Storage().Resources())
        stack->AddCount(3 + 7 * (n++ % 5), "test");
    OpenHome();
    Screen().SwitchToPage(HomeScreen::Storage);
    Run(0.7);
    for (const char* language : {"en", "ru", "fr"}) {
        Nimbra::Common::Localization::ReloadLocalization(language,
                                                         std::string("local/") + language + "/strings/");
        // A pass begins with tab 0 already selected, so its first request changes nothing and the
        // picture shows that tab as it stands after the reload.
        for (int tab : {0, 1, 2}) {
            StorageSection::SwitchToSection(tab);
            Run(1.0);
            Draw("storage." + std::to_string(tab) + "." + language);
        }
        // The loop above ends on tab 2, which makes the cast valid. The reference must not be used
        // after the switch back to tab 0 below.
        auto& reactor = static_cast<ReactorSection&>(
            *static_cast<StorageSection&>(Screen().page(HomeScreen::Storage)).currentSection());
        reactor.modeSwitch().Switch(Tarvok::GUI::Helpers::SwitcherState::Right);
        Run(0.3);
        Draw(std::string("storage.reforge.") + language);
        reactor.reforgeBlock().RequestConfirmation();
        Run(0.3);
        Draw(std::string("storage.confirm.") + language);
        reactor.reforgeBlock().sourceBlock().OpenSelector();
        Run(0.5);
        Draw(std::string("storage.reforgeSource.") + language);
        // The selector is the active window at this point. It is closed before the mode changes,
        // so that it does not cover the create pictures.
        Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow()->Close();
        reactor.modeSwitch().Switch(Tarvok::GUI::Helpers::SwitcherState::Left);
        Run(0.3);
        reactor.createBlock().resultBlock().OpenSelector();
        Run(0.5);
        Draw(std::string("storage.result.") + language);
        Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow()->Close();
        Run(0.5);
        // Returning to the first tab gives the next language the same starting point.
        StorageSection::SwitchToSection(0);
        Run(1.0);
    }
}

} // namespace
} // namespace home_test
