#pragma once
// A pop-up that tells the player one thing: a title and a text from the string tables,
// wrapped to the frame, and the close button. The mission window says with it that a
// mission cannot start; the save notices say with it that saved files could not be read.
#include "presentation/kit/windows/PopUpWindow.h"
#include "ui/text/layout/TextEnums.h"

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
    // How the frame holds the message: its size, the title's size (0 keeps the
    // frame's own), and the size, spacing, alignment and place of the text.
    struct Layout {
        int width = kWidth;
        int height = kHeight;
        float titlePoints = 62.0f;
        float textPoints = 44.0f;
        float lineHeight = 1.4f;
        Nimbra::UI::TextVAlign valign = Nimbra::UI::TextVAlign::middle;
        std::string textStyle = "middle:0;center:0;width:88%;height:80%;";
    };

    MessageWindow(std::string titleKey, std::string textKey, Layout layout);
    void SetUp() override;
    // A further text in the frame, wrapped and set as the message is, at its own place.
    core::Ref<Nimbra::UI::Label> AddText(const std::string& text, const std::string& style, const char* name);

private:
    std::string titleKey_, textKey_;
    Layout layout_;
    core::Ref<Nimbra::UI::Label> textLabel_;
};

} // namespace Tarvok::GUI::Components
