#pragma once
// The modal pop-up: a dark backdrop over the whole screen at depth 820 and, when
// built with its base, a framed panel with a title, a content canvas and a close
// button. The game keeps one current pop-up, the one opened last; screens ask
// isSafeToOpen before opening their own, and taking an offer closes it with CloseAll.
// The back key closes a framed pop-up as its close button does.
// Derived pop-ups add their content in their own SetUp, after this one's.
#include "core/Signal.h"
#include "ui/drawables/TexturedRect.h"

#include <cstdint>
#include <string>

namespace Nimbra::Environments {
class Environment;
}
namespace Nimbra::UI {
class Label;
class Panel;
class StretchHorizontal;
} // namespace Nimbra::UI

namespace Tarvok::GUI::Components {

class SpriteButton;

class PopUpWindow : public Nimbra::UI::QuadApi<PopUpWindow> {
public:
    static constexpr int kDepth = 820;
    static constexpr float kBackdropOpacity = 0.8f;
    static constexpr float kTitleSizePoints = 78.0f;
    static constexpr const char* kBlockPrefix = "<* c:fff;>\u2588</> ";
    static constexpr const char* kCloseErrorHeader = "PopUpWindow CustomCloseAction error";

    PopUpWindow(int widthPoints, int heightPoints, bool createBase);
    ~PopUpWindow() override;

    // True when no pop-up is open: none was made, or the last one made is removed.
    static bool isSafeToOpen();
    // Closes the current pop-up through its Close, without its CustomCloseAction.
    static void CloseAll();
    static PopUpWindow* Current();

    void SetTitle(const std::string& labelID);
    // The largest size the title may grow to while it fits the frame.
    void SetTitleSize(float points);
    virtual void ButtonCloseAction();
    virtual void Close();

    // Runs when the close button is tapped, before the pop-up closes.
    core::Signal<> CustomCloseAction;

    Nimbra::UI::Panel* window() const { return window_.Get(); }
    Nimbra::UI::Panel* canvas() const { return canvas_.Get(); }
    Nimbra::UI::Label* title() const { return title_.Get(); }
    SpriteButton* closeButton() const { return closeButton_.Get(); }
    int windowWidth() const { return _windowWidth; }
    int windowHeight() const { return _windowHeight; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateComponents();

    int _windowWidth, _windowHeight;
    bool createBase_;
    core::Ref<Nimbra::UI::Label> title_;
    core::Ref<Nimbra::UI::Panel> window_, canvas_;
    core::Ref<Nimbra::UI::StretchHorizontal> topCanvasLine, bottomCanvasLine;
    core::Ref<Nimbra::UI::TexturedRect> canvasGradientTop, canvasGradientBottom;
    core::Ref<SpriteButton> closeButton_;
    core::Weak<Nimbra::Environments::Environment> escapeOwner_;
    uint64_t escapeId_ = 0;
};

} // namespace Tarvok::GUI::Components
