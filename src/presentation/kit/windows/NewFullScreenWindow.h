#pragma once
// The newer full-screen base of the item windows: the hangar background texture,
// a large graded title line that grows in on Appear, and, when escape is allowed,
// the bottom back button and its back-key entry.
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/windows/FullScreenWindow.h"

#include <string>

namespace Tarvok::GUI::Helpers {
class TitleLine;
}

namespace Tarvok::GUI::Components {

class NewFullScreenWindow : public FullScreenWindow {
public:
    static constexpr float kTitleTopPoints = 280.0f;

    explicit NewFullScreenWindow(bool allowEscape);
    ~NewFullScreenWindow() override;

    void SetTitle(const std::string& localString);
    virtual void Appear();

    Helpers::TitleLine& titleLine() const { return *titleLine_; }

protected:
    void SetUp() override;
    void CreateBackground() override;

private:
    core::Ref<Nimbra::UI::TexturedRect> background_;
    core::Ref<Helpers::TitleLine> titleLine_;
};

} // namespace Tarvok::GUI::Components
