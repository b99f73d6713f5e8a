/*
 * Builds a pop-up that shows one localized title and one block of centred text. The constructor
 * only keeps the two keys; SetUp runs the base set-up first, then titles and places the frame and
 * hangs the text label on its canvas.
 */
#include "gui/kit/windows/MessageWindow.h"

#include "gui/kit/params/UIParams.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr float kTitleSizePoints = 62.0f;
constexpr float kTextSizePoints = 44.0f;
constexpr float kLineHeight = 1.4f;
// The frame sits a little above the middle of the screen, as the other small pop-ups do.
constexpr float kPanelMiddlePoints = -90.0f;

} // namespace

MessageWindow::MessageWindow(std::string titleKey, std::string textKey)
    : PopUpWindow(kWidth, kHeight, true)
    , titleKey_(std::move(titleKey))
    , textKey_(std::move(textKey)) {}

MessageWindow::~MessageWindow() = default;

// textLabel() dereferences the label made here, so it may be called only once this has run.
void MessageWindow::SetUp() {
    PopUpWindow::SetUp();
    SetName("MessageWindow");
    SetTitle(titleKey_);
    SetTitleSize(kTitleSizePoints);
    window()->Middle(kPanelMiddlePoints);
    textLabel_ = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(kTextSizePoints, UI::UnitType::points),
                                    UI::TextAlign::center, UI::TextVAlign::middle)
                     ->Style("middle:0;center:0;width:88%;height:80%;")
                     .SetName("_textLabel")
                     .AppendTo(*canvas())
                     .Ref();
    textLabel_->SetLineHeight(kLineHeight).SetMultyline(true);
    textLabel_->SetTextByID(textKey_);
}

} // namespace Tarvok::GUI::Components
