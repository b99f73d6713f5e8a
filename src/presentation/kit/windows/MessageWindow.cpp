/*
 * Builds a framed pop-up around one message: the constructors hand the frame size to the base,
 * SetUp lets the base make the frame and then fills in title and text, and AddText makes each
 * label from the shared layout.
 */
#include "presentation/kit/windows/MessageWindow.h"

#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

// The frame sits a little above the middle of the screen, as the other small pop-ups do.
constexpr float kPanelMiddlePoints = -90.0f;

} // namespace

MessageWindow::MessageWindow(std::string titleKey, std::string textKey)
    : MessageWindow(std::move(titleKey), std::move(textKey), Layout()) {}

// The base is initialised before layout_, so width and height are read before the layout is moved
// away.
MessageWindow::MessageWindow(std::string titleKey, std::string textKey, Layout layout)
    : PopUpWindow(layout.width, layout.height, true)
    , titleKey_(std::move(titleKey))
    , textKey_(std::move(textKey))
    , layout_(std::move(layout)) {}

MessageWindow::~MessageWindow() = default;

void MessageWindow::SetUp() {
    // Comes first because it makes the title and the canvas used below; AddText dereferences the
    // canvas.
    PopUpWindow::SetUp();
    SetName("MessageWindow");
    SetTitle(titleKey_);
    SetTitleSize(layout_.titlePoints);
    window()->Middle(kPanelMiddlePoints);
    // Created with empty text, so AddText sets none; the next call supplies it by ID.
    textLabel_ = AddText({}, layout_.textStyle, "_textLabel");
    textLabel_->SetTextByID(textKey_);
}

core::Ref<UI::Label> MessageWindow::AddText(const std::string& text, const std::string& style,
                                            const char* name) {
    core::Ref<UI::Label> label =
        UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(layout_.textPoints, UI::UnitType::points),
                           UI::TextAlign::center, layout_.valign)
            ->Style(style)
            .SetName(name)
            .AppendTo(*canvas())
            .Ref();
    label->SetLineHeight(layout_.lineHeight).SetMultyline(true);
    if (!text.empty()) label->SetText(text);
    return label;
}

} // namespace Tarvok::GUI::Components
