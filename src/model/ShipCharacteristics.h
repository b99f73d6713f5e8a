#pragma once
// The four coefficients of a fitted jet that the battle applies to its plane.

namespace Tarvok::Model {

struct ShipCharacteristics {
    float damageKoef = 1.0f;
    float attackKoef = 1.0f;
    float hpKoef = 1.0f;
    float agility = 1.0f;
};

} // namespace Tarvok::Model
