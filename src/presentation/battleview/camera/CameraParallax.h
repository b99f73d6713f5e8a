#pragma once
// A camera that sways with the tilt of the phone while it keeps looking at a point
// ahead of where it started, so the scene seems to have depth behind the glass.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "framework/device/GyroOffsetController.h"

namespace Tarvok::Battle::FrontEnd {

class CameraParallax : public engine::ComponentOf<CameraParallax> {
public:
    float _distance = 30.0f;
    float _magnutude = 2.0f;

    static constexpr auto kFields = core::Fields(core::Field("_distance", &CameraParallax::_distance),
                                                 core::Field("_magnutude", &CameraParallax::_magnutude));

    CameraParallax() = default;
    CameraParallax(const CameraParallax& other)
        : ComponentOf(other)
        , _distance(other._distance)
        , _magnutude(other._magnutude) {}

    Nimbra::Common::GyroOffsetController* GyroOffset() const { return _gyroOffset.Get(); }
    const core::Vec3& Target() const { return _target; }

protected:
    void Start() override;
    void Update() override;

private:
    core::Ref<Nimbra::Common::GyroOffsetController> _gyroOffset;
    core::Vec3 _target{0.0f};
    core::Vec3 _basePoint{0.0f};
    core::Vec3 _right{1.0f, 0.0f, 0.0f};
    core::Vec3 _up{0.0f, 1.0f, 0.0f};
};

} // namespace Tarvok::Battle::FrontEnd
