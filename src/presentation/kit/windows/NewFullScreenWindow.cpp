/*
 * Gives a full-screen window its background, title line and hidden spare label, and sends SetTitle
 * and Appear on to the title line.
 */
#include "presentation/kit/windows/NewFullScreenWindow.h"

#include "engine/render/Texture.h"
#include "presentation/kit/labels/TitleLine.h"
#include "ui/drawables/ScreenSized.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

NewFullScreenWindow::NewFullScreenWindow(bool allowEscape)
    : FullScreenWindow(allowEscape) {}

NewFullScreenWindow::~NewFullScreenWindow() = default;

void NewFullScreenWindow::SetUp() {
    FullScreenWindow::SetUp();
    SetName("NewItemWindow");
}

void NewFullScreenWindow::CreateBackground() {
    background_ =
        UI::New<UI::TexturedRect>()->Style("size:100%;").SetName("Background").AppendTo(*this).Ref();
    // A null picture leaves the rectangle in place without a texture.
    if (auto texture = Nimbra::UI::LoadScreenPicture("ui/menu.back")) background_->SetTexture(texture);
    titleLine_ = UI::New<Helpers::TitleLine>(Helpers::TitleLineStyle::LargeGradient, "", true);
    titleLine_->Top(kTitleTopPoints).AppendTo(*this);
    // The base's title label stays, empty and unused, so derived code may read it.
    titleLabel_ = UI::New<UI::Label>()->SetName("titleLabel").AppendTo(*this).Hide().Ref();
}

// Passes the string on without looking up a key here, unlike PopUpWindow::SetTitle. It
// dereferences the title line, so CreateBackground must have run; the same holds for Appear.
void NewFullScreenWindow::SetTitle(const std::string& localString) { titleLine_->SetText(localString); }

void NewFullScreenWindow::Appear() { titleLine_->ShowAnimation(); }

} // namespace Tarvok::GUI::Components
