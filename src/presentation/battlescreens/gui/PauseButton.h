#pragma once
// The HUD button that asks the simulation to pause; the level's paused state then
// opens the pause window, whose removal takes the request back.
#include "presentation/kit/tap/IInteractable.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}
namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::Emvironments::Battle {

class PauseButton : public Nimbra::UI::Chain<PauseButton, Nimbra::UI::Rect>,
                    public GUI::Components::IInteractable {
public:
    explicit PauseButton(Tarvok::Battle::FrontEnd::LevelFrontEnd& levelFront);

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }
    GUI::Components::TapController& tapController() const { return *_tapController; }

protected:
    void SetUp() override;

private:
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _levelFront;
    core::Ref<Nimbra::UI::TexturedRect> _picture;
    GUI::Components::TapController* _tapController = nullptr;
};

} // namespace Tarvok::Emvironments::Battle
