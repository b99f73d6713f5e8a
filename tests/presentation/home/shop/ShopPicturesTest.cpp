// Draws the shop page's tabs through GL ES at 540 x 1170 in every language into
// pictures left in the temporary folder to look at, and checks that no label lacks
// its text. Skips where the machine has no GL ES.
#include "presentation/home/support/HomeFixture.h"
#include "presentation/kit/support/PictureFixture.h"

#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "support/LogGuard.h"
#include "ui/controls/PageSlider.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <filesystem>

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;

// The shop draws over the home's GUI, without its scene.
class ShopPictures : public kit_test::PictureFixture<HomeFixture> {
protected:
    void Draw(const std::string& name) {
        DrawPicture(*dynamic_cast<UI::GUI*>(Home().Gui.Get()), "tarvok-shop", name, false);
    }
};

TEST_F(ShopPictures, EveryTabInEveryLanguage) {
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    for (const char* language : {"en", "ru", "fr"}) {
        Nimbra::Common::Localization::ReloadLocalization(language,
                                                         std::string("local/") + language + "/strings/");
        home.Reset();
        OpenHome();
        Screen().pageSlider().ShowPage(HomeScreen::Shop);
        auto& shop = static_cast<ShopSection&>(Screen().page(HomeScreen::Shop));
        for (int tab : {ShopSection::kCratesTab, ShopSection::kResourcesTab}) {
            shop.SwitchSection(tab);
            shop.storageMenu().SelectButton(tab);
            Run(1.5);
            Draw("shop." + std::to_string(tab) + "." + language);
        }
        Nimbra::FApplication::Environments().PopEnvironment();
        Run(0.2);
    }
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

} // namespace
} // namespace home_test
