/*
 * Fills the multipliers from their JSON keys at construction; there are no setters, so an object
 * changes only by being assigned over.
 */
#include "domain/simulation/player/PlaneCharacterMultyplers.h"

namespace Tarvok::Battle::BackEnd {

PlaneCharacterMultyplers::PlaneCharacterMultyplers(const Core::Json& map)
    : _multiplerHP(Core::ReadFloat(map, "hpMul", 1.0f))
    , _multiplerSpeed(Core::ReadFloat(map, "speedMul", 1.0f))
    , _multiplerDamag(Core::ReadFloat(map, "dmgMul", 1.0f))
    , _multiplerInterractRadius(Core::ReadFloat(map, "interRadMul", 1.0f)) {}

} // namespace Tarvok::Battle::BackEnd
