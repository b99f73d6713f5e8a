#pragma once
// The 3-D camera of the battle environment; the battle camera controller of the
// front end places it every frame.
#include "ui/cameras/Camera3D.h"

namespace Tarvok::Emvironments {

class BattleCamera : public Nimbra::UI::MainGameCamera {};

} // namespace Tarvok::Emvironments
