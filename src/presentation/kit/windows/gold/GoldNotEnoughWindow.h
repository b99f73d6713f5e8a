#pragma once
// The plain not-enough-gold pop-up: two lines that tell the player the gold is short.
// It sells nothing; the gate opens it when no sale the player can take is running. Its
// frame is as tall as its two lines need, not an empty panel around them.
#include "presentation/kit/windows/PopUpWindow.h"

#include <functional>

namespace Tarvok::GUI::Components {

// A centred line of the gold pop-ups' text on their canvas.
core::Ref<Nimbra::UI::Label> GoldWindowText(Nimbra::UI::Element& canvas, const std::string& value,
                                            const char* style, const char* name);

class GoldNotEnoughWindow : public PopUpWindow {
public:
    static constexpr int kWidth = 1150;
    static constexpr int kHeight = 520;
    static constexpr const char* kShopID = "notEnoughGold-normal";

    // `closeAction` runs when the player closes the pop-up; either may be empty.
    GoldNotEnoughWindow(std::function<void()> closeAction, std::function<void()> afterBuyAction);
    ~GoldNotEnoughWindow() override;

    // Kept for the caller that would resume after a purchase; the pop-up never runs it.
    std::function<void()> AfterBuyAction;

    Nimbra::UI::Label& textLabel1() const { return *textLabel1_; }
    Nimbra::UI::Label& textLabel2() const { return *textLabel2_; }

protected:
    void SetUp() override;

private:
    std::function<void()> closeAction_;
    core::Ref<Nimbra::UI::Label> textLabel1_, textLabel2_;
};

} // namespace Tarvok::GUI::Components
