#pragma once
// Marks a part whose meshes should not count towards the footprint of its entity (the
// glow under an entity that drops a booster): masts, antennas, long barrels.
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class IgnoreBounds : public engine::ComponentOf<IgnoreBounds> {};

} // namespace Tarvok::Battle::FrontEnd
