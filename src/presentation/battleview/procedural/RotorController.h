#pragma once
// Leans a propeller or rotor by how far its part moved in the last frame, up to a limit,
// on each axis it uses (or against it, for an inverted axis).
#include "core/math/AnimationCurve.h"
#include "presentation/battleview/procedural/Curvimeter.h"

#include <array>

namespace Tarvok::Battle::FrontEnd {

enum class EUseAxis { eua_None = -1, eua_Normal = 0, eua_Inverted = 1 };

inline const core::EnumTable<EUseAxis>& EnumNames(EUseAxis) {
    static const core::EnumTable<EUseAxis> table{"rotor axis",
                                                 {{EUseAxis::eua_None, "eua_None"},
                                                  {EUseAxis::eua_Normal, "eua_Normal"},
                                                  {EUseAxis::eua_Inverted, "eua_Inverted"}}};
    return table;
}

class RotorController : public engine::ComponentOf<RotorController, Curvimeter> {
public:
    core::Weak<engine::SceneObject> _rotor;
    // Lean factor by the distance of one frame; read by the template loader beside the table.
    core::AnimationCurve _rotorAngle;
    float _angleLimit = 45.0f;
    std::vector<EUseAxis> _useAxis{EUseAxis::eua_Normal, EUseAxis::eua_Normal, EUseAxis::eua_Normal};

    static constexpr auto kFields =
        core::Extend(Curvimeter::kFields, core::Field("_rotor", &RotorController::_rotor),
                     core::Field("_angleLimit", &RotorController::_angleLimit),
                     core::Field("_useAxis", &RotorController::_useAxis));

    RotorController() = default;
    RotorController(const RotorController&) = default;

    const core::Vec3& Angles() const { return _oldAngleVector; }

protected:
    void StartAction() override;
    void MoveTo() override;

private:
    engine::SceneObject& Rotor();

    core::Vec3 _baseRotation{0.0f};
    core::Vec3 _oldAngleVector{0.0f};
};

} // namespace Tarvok::Battle::FrontEnd
