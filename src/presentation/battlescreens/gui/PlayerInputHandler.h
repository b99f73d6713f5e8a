#pragma once
// The HUD's full-screen touch surface: it follows one finger at a time and writes
// where the jet should go into the player's control record, by swipes (the finger's
// travel on the ground) or directly (the ground point under the finger), never so far
// to a side that the jet would leave the picture. Its first touch makes the player
// ready, which is what starts the level.
#include "core/Math.h"
#include "presentation/battlescreens/gui/JetReach.h"
#include "ui/elements/Rect.h"

#include <optional>

namespace Nimbra::UI {
class FingerTouchState;
}
namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}
namespace Tarvok::Battle::Core {
class PlayerControll;
}

namespace Tarvok::Emvironments::Battle {

class PlayerInputHandler : public Nimbra::UI::Chain<PlayerInputHandler, Nimbra::UI::Rect> {
public:
    // Direct control keeps the jet this far ahead of the scroll position.
    static constexpr float kDirectLead = 80.0f;

    explicit PlayerInputHandler(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);

    // A touch point (GUI pixels, y down) on the battle plane, as (x, z); none until the
    // battle camera has been placed, when the picture does not yet show the plane.
    std::optional<core::Vec2> ProjectOnGround(core::Vec2 touchPixels) const;
    bool Locked() const { return _locked; }

protected:
    void SetUp() override;

private:
    void FingerDown(Nimbra::UI::FingerTouchState& finger);
    void FingerEnded();
    // Keeps the record's sideways target where the whole jet stays in the picture.
    void KeepJetInView(Tarvok::Battle::Core::PlayerControll& record);

    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    bool _locked = false;
    JetReach _reach;
};

} // namespace Tarvok::Emvironments::Battle
