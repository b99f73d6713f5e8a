// The confirmation panel: confirm runs the action before the panel closes, cancel
// only closes, each button works once, and the question stays in its first language.
#include "presentation/kit/support/KitFixture.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/confirm/RequestConfirmPopUp.h"

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using Tarvok::Emvironments::Base::RequestConfirmPopUp;
using ConfirmPopUp = KitFixture;

core::Ref<RequestConfirmPopUp> Ask(std::vector<std::string>& log) {
    auto popUp = UI::New<RequestConfirmPopUp>([&log] { log.push_back("confirm"); }, "button.back", 430, 345);
    popUp->Style("middle:0;center:0;").AppendToRoot();
    popUp->closeAction.Connect([&log] { log.push_back("close"); });
    return popUp;
}

TEST_F(ConfirmPopUp, ConfirmRunsTheActionThenClosesAndCancelOnlyCloses) {
    std::vector<std::string> log;
    auto confirmed = Ask(log);
    Frame();
    EXPECT_EQ(confirmed->label().text(), Nimbra::Common::Localization::GetString("button.back"));
    Tap(CentreOf(confirmed->confirmAdapter()));
    Run(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"confirm", "close"}));
    EXPECT_TRUE(confirmed->IsRemoved());

    log.clear();
    auto cancelled = Ask(log);
    Frame();
    Tap(CentreOf(cancelled->cancelAdapter()));
    Run(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(cancelled->IsRemoved());
    // Closing a removed panel only tells the listeners.
    cancelled->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"close", "close"}));
}

TEST_F(ConfirmPopUp, TheQuestionIsFixedWhenThePanelIsMade) {
    std::vector<std::string> log;
    auto popUp = Ask(log);
    const std::string english = popUp->label().text();
    Nimbra::Common::Localization::ReloadLocalization("ru", "local/ru/strings/");
    Frame();
    EXPECT_EQ(popUp->label().text(), english);
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

} // namespace
} // namespace kit_test
