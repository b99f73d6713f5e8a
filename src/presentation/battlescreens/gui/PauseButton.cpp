/*
 * Builds the pause picture and its tap handling, and turns a tap into PauseRequest in the level's
 * control record. The button neither stops the level nor opens a window itself; PauseWindow lowers
 * the flag again when it is removed.
 */
#include "presentation/battlescreens/gui/PauseButton.h"

#include "core/Deferred.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;

PauseButton::PauseButton(Tarvok::Battle::FrontEnd::LevelFrontEnd& levelFront)
    : _levelFront(&levelFront) {}

void PauseButton::SetUp() {
    Chain::SetUp();
    // The z-index of 100 lies above the touch surface's 50, so that a tap here goes to the button
    // instead of starting a drag.
    Style("width:158;height:187;top:2;right:29;z-index:100;").SetName("PauseButton").AppendToRoot();
    _picture = UI::New<UI::TexturedRect>()
                   ->SetSprite(UI::Atlas::Sprite("battle", "pause.normal"), UI::SpriteSetMode::textureAndSize)
                   .Style("bottom:0;center:0;")
                   .SetName("pause.normal")
                   .AppendTo(*this)
                   .Ref();
    _tapController = &AddComponent<GUI::Components::TapController>();
    _tapController->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
    _tapController->SetAction(core::Weakly(this,
                                           [](PauseButton& self) {
                                               // The level is held weakly, so a tap after it has
                                               // gone does nothing.
                                               if (auto* level = self._levelFront.Get())
                                                   level->Connection().Controll.PauseRequest = true;
                                           }),
                              false);
}

} // namespace Tarvok::Emvironments::Battle
