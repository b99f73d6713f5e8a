/*
 * Fills the confirmation panel with one question looked up by its key. SetUp lets the base size
 * and skin the panel, then calls CreateComponents, which comes back to AddComponents here for the
 * label before it adds the buttons. The label accessor is valid only after that.
 */
#include "presentation/kit/confirm/RequestConfirmPopUp.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
constexpr float kQuestionPoints = 33.0f;
constexpr float kLineHeight = 1.28f;
} // namespace

RequestConfirmPopUp::RequestConfirmPopUp(std::function<void()> confirmAction, std::string textKey, int width,
                                         int height)
    : BaseConfirmPopUp(std::move(confirmAction), width, height)
    , textKey_(std::move(textKey)) {}

RequestConfirmPopUp::~RequestConfirmPopUp() = default;

void RequestConfirmPopUp::SetUp() {
    BaseConfirmPopUp::SetUp();
    CreateComponents();
}

void RequestConfirmPopUp::AddComponents() {
    // The label takes 90% of the panel's width, so 540 on a panel 600 wide. It ignores events, so
    // it does not take taps itself.
    label_ = UI::New<UI::Label>(GUI::UIParams::mainFont(), UI::Unit(kQuestionPoints, UI::UnitType::points),
                                UI::TextAlign::center, UI::TextVAlign::top)
                 ->Style("middle:-108;center:0;width:90%;z-index:5;")
                 .SetName("_label")
                 .IgnoreEvents(true)
                 .AppendTo(*this)
                 .Ref();
    label_->SetLineHeight(kLineHeight);
    // Lets a long translation run over several lines within that width.
    label_->SetMultyline(true);
    // Read once: the question does not follow a later change of language.
    label_->SetText(Nimbra::Common::Localization::GetString(textKey_));
}

} // namespace Tarvok::Emvironments::Base
