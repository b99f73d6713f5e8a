#pragma once
// The four coefficients of a fitted jet that the battle applies to its plane.

namespace Tarvok::Model {

struct ShipCharacteristics {
    float DamageKoef = 1.0f;
    float AttakKoef = 1.0f;
    float HpKoef = 1.0f;
    float Agility = 1.0f;

    // Firepower scales with both the damage and the rate of fire.
    float PowerKoef() const { return AttakKoef * DamageKoef; }
};

} // namespace Tarvok::Model
