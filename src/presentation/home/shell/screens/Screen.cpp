/*
 * Runs a screen's life around one container: created with the screen, attached to the manager's
 * GUI root, shown or hidden on activation changes and removed with the screen. CanvasScreen adds a
 * coloured backdrop inside that container.
 */
#include "presentation/home/shell/screens/Screen.h"

#include "presentation/home/shell/screens/ScreenManager.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/gui/GUI.h"

namespace Tarvok::GUI::Screen {

namespace UI = Nimbra::UI;

namespace {
constexpr core::Vec4 kBackCanvasColor{0.15f, 0.1212f, 0.0f, 1.0f};
} // namespace

Screen::Screen(std::string name)
    : name_(std::move(name)) {
    // Made in the constructor so that derived constructors, such as CanvasScreen's, can already
    // append to it.
    container_ = UI::New<UI::Rect>();
    container_->Style("size:100%;z-index:10;").SetName(name_);
    // Touches over the bare container still reach the GUI's 3-D root.
    container_->SetObstruct(false);
}

Screen::~Screen() = default;

ScreenManager* Screen::Owner() const { return owner_.Get(); }

void Screen::SetManager(ScreenManager& owner) {
    owner_ = core::Weak<ScreenManager>(&owner);
    container_->AppendTo(owner.Owner().RootNode());
}

void Screen::Activation(Completion onComplited) {
    container_->Show();
    const bool later = ActivationAction(onComplited);
    activated_.Set(true);
    // Called here only if the action returned false; an action that returns true owns the call,
    // and calling it here too would complete twice. An empty completion is allowed.
    if (!later && onComplited) onComplited();
}

void Screen::Deactivation(Completion onComplited) {
    // Hidden before the action runs, so a lengthy deactivation plays out with the container
    // already hidden.
    container_->Hide();
    const bool later = DeactivationAction(onComplited);
    activated_.Set(false);
    if (!later && onComplited) onComplited();
}

bool Screen::ActivationAction(const Completion&) { return false; }
bool Screen::DeactivationAction(const Completion&) { return false; }

void Screen::OnRemove() {
    if (!container_->IsRemoved()) container_->Remove();
}

CanvasScreen::CanvasScreen(std::string name)
    : Screen(std::move(name)) {
    // The z-index of -1 keeps the backdrop behind the container's other content.
    backCanvas_ = UI::New<UI::TexturedRect>()
                      ->Style("width:100%;height:100%;z-index:-1;")
                      .SetName("backCanvas")
                      .SetColor(kBackCanvasColor)
                      .AppendTo(Container())
                      .Ref();
}

CanvasScreen::~CanvasScreen() = default;

UI::Element& CanvasScreen::backCanvas() const { return *backCanvas_; }

} // namespace Tarvok::GUI::Screen
