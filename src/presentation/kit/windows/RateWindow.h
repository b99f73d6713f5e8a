#pragma once
// Asks the player to rate the game: a pilot over a glowing card with stars, two
// lines and a green rate button, revealed in a short staged animation. Rating records
// the game as rated in the published profile and opens the store page; whatever
// closes the window runs the close callback once. Every report carries the common
// analytics group first, as the game's other events do.
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "ui/drawables/Panel.h"

#include <array>
#include <functional>

namespace Nimbra::UI {
class StretchVertical;
}

namespace Tarvok::GUI::Components {

class SpriteButton;

class RateButton : public Nimbra::UI::Chain<RateButton, LabelButton> {
public:
    RateButton();
    ~RateButton() override;
    void Appear() override;
    void Desappear() override;
    Nimbra::UI::TexturedRect& star(int index) const { return *stars_.at(static_cast<size_t>(index)); }

protected:
    void SetUp() override;

private:
    std::array<core::Ref<Nimbra::UI::TexturedRect>, 5> stars_;
};

class RateWindow : public PopUpWindow {
public:
    static constexpr const char* kEventName = "RateUs";

    // May be empty.
    explicit RateWindow(std::function<void()> onClose);
    // Whether there is a store page to send the player to: without one the game does
    // not ask for a rating at all.
    static bool CanAsk();
    ~RateWindow() override;

    void Close() override;
    void Rate();
    void Skip();

    RateButton& rateButton() const { return *rateButton_; }
    SpriteButton& rateCloseButton() const { return *closeButton_; }
    Nimbra::UI::Element& closeAdapter() const { return *closeButtonAdapter_; }

protected:
    void SetUp() override;

private:
    void StartShowAnimation();
    static void Report(const char* action);

    std::function<void()> _onClose;
    bool closed_ = false;
    core::Ref<Nimbra::UI::TexturedRect> nurseImage_, nurseGlowBack_, canvasGlowBack_, stars_;
    core::Ref<Nimbra::UI::StretchVertical> canvas_;
    core::Ref<Nimbra::UI::Label> textLabel1_, textLabel2_;
    core::Ref<RateButton> rateButton_;
    core::Ref<SpriteButton> closeButton_;
    core::Ref<Nimbra::UI::Rect> closeButtonAdapter_;
};

} // namespace Tarvok::GUI::Components
