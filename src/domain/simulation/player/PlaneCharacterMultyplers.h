#pragma once
// Per-plane multipliers of hit points, speed, damage and interaction radius, as a
// plane configuration may carry them; every one missing from the map is 1.
#include "domain/simulation/core/JsonRead.h"

namespace Tarvok::Battle::BackEnd {

class PlaneCharacterMultyplers {
public:
    PlaneCharacterMultyplers() = default;
    explicit PlaneCharacterMultyplers(const Core::Json& map);

    float MultiplerHP() const { return _multiplerHP; }
    float MultiplerSpeed() const { return _multiplerSpeed; }
    float MultiplerDamag() const { return _multiplerDamag; }
    float MultiplerInterractRadius() const { return _multiplerInterractRadius; }

private:
    float _multiplerHP = 1.0f;
    float _multiplerSpeed = 1.0f;
    float _multiplerDamag = 1.0f;
    float _multiplerInterractRadius = 1.0f;
};

} // namespace Tarvok::Battle::BackEnd
