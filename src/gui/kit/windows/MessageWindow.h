#pragma once
// A pop-up that tells the player one thing: a title and a text from the string tables,
// wrapped to the frame, and the close button. The mission window says with it that a
// mission cannot start.
#include "gui/kit/windows/PopUpWindow.h"

#include <string>

namespace Tarvok::GUI::Components {

class MessageWindow : public PopUpWindow {
public:
    static constexpr int kWidth = 1050;
    static constexpr int kHeight = 760;

    MessageWindow(std::string titleKey, std::string textKey);
    ~MessageWindow() override;

    Nimbra::UI::Label& textLabel() const { return *textLabel_; }

protected:
    void SetUp() override;

private:
    std::string titleKey_, textKey_;
    core::Ref<Nimbra::UI::Label> textLabel_;
};

} // namespace Tarvok::GUI::Components
