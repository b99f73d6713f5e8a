#pragma once
// The language chooser: arrows either side of the chosen language's name. Moving
// to another language stores it as the player's preference and reloads the string
// tables, so every label set by key changes at once.
#include "presentation/kit/buttons/SpriteButton.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <string>
#include <vector>

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::GUI::Components {
class SpriteButton;
}

namespace Tarvok::GUI::Components {

class LanguageSlider : public Nimbra::UI::Chain<LanguageSlider, Nimbra::UI::Rect> {
public:
    static constexpr const char* kPreferenceKey = "language";

    LanguageSlider() = default;
    ~LanguageSlider() override;

    void Slide(int delta);
    const std::string& currentCode() const { return _locals[static_cast<size_t>(_curLocalIndex)]; }
    Nimbra::UI::Label& languageLabel() const { return *languageLabel_; }
    SpriteButton& leftButton() const { return *leftButton_; }
    SpriteButton& rightButton() const { return *rightButton_; }

    // Makes the code the current language: its tables, then English under them.
    static void ApplyLanguage(const std::string& code);

protected:
    void SetUp() override;

private:
    core::Ref<SpriteButton> MakeArrow(bool left);

    std::vector<std::string> _locals{"en", "ru", "fr"};
    int _curLocalIndex = 0;
    core::Ref<Nimbra::UI::Label> languageLabel_;
    core::Ref<SpriteButton> leftButton_, rightButton_;
};

} // namespace Tarvok::GUI::Components
