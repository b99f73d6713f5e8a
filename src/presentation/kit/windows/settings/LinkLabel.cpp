/*
 * Draws a tappable text with a line beneath it in the same colour. SetUp builds both parts, and
 * FitUnderline then keeps the line as wide as the measured text, called from the element's own
 * Update and, where environments exist, from the application's after-update step too. The label
 * exists only once SetUp has run, so SetTextByID must come after it.
 */
#include "presentation/kit/windows/settings/LinkLabel.h"

#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

LinkLabel::LinkLabel(UI::Unit size, UI::TextAlign align, UI::TextVAlign vAlign, core::Ref<UI::Font> font)
    : size_(size)
    , align_(align)
    , vAlign_(vAlign)
    , font_(std::move(font)) {}

LinkLabel::~LinkLabel() = default;

void LinkLabel::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:100;");
    label_ =
        UI::New<UI::Label>(font_, size_, align_, vAlign_)->Style("center:0;middle:0;").AppendTo(*this).Ref();
    label_->SetAutosize(true, false).SetMultyline(false);
    label_->SetColor(kLinkColor);
    _stLine = UI::New<UI::TexturedRect>()
                  ->SetColor(kLinkColor)
                  .Style("height:3;bottom:10;center:0;")
                  .AppendTo(*this)
                  .Ref();
    _stLine->SetOuter(*this);
    // The second fit runs after the update, so a width measured during it need not wait for the
    // next one. The weak hold keeps this registration from prolonging the link's life.
    if (Nimbra::FApplication::HasEnvironments()) {
        Nimbra::FApplication::AfterUpdate().Add(
            core::Weakly(this, [](LinkLabel& self) { self.FitUnderline(); }), "LinkLabel underline");
    }
}

// The text is measured when its mesh is built, which may come a frame after the first
// update and again after a change of language: the underline follows it.
void LinkLabel::FitUnderline() {
    const float text = label_->fontParams.calculatedSize.x;
    // The width is written only when it differs, so an unchanged text sets nothing from frame to
    // frame.
    if (_stLine->v2Size().x != text) _stLine->Width(UI::Unit(text));
}

void LinkLabel::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    FitUnderline();
}

LinkLabel& LinkLabel::SetTextByID(const std::string& id) {
    label_->SetTextByID(id);
    return *this;
}

LinkLabel& LinkLabel::SetAction(std::function<void()> action) {
    OnTap(std::move(action));
    return *this;
}

} // namespace Tarvok::GUI::Components
