#pragma once
// Turns the device's rotation rate into a small tilt offset in [-1, 1] that drifts
// back to zero while the device is held still; the battle's parallax cameras read it.
#include "core/Math.h"
#include "core/Ref.h"
#include "framework/IUpdatableObject.h"

namespace engine {
class Gyroscope;
}

namespace Nimbra::Common {

class GyroOffsetController : public core::Object {
public:
    static constexpr float sensevity = 1.7f;
    static constexpr float idleRate = 0.05f;
    static constexpr float kIdleDelaySeconds = 4.0f;

    // Makes and publishes a new controller; a previous one stops updating.
    static core::Ref<GyroOffsetController> Init(engine::Gyroscope* gyroscope);
    static GyroOffsetController* instasne();

    core::Vec2 offset() const { return offset_; }
    void UpdateRotation(float dT);
    void Disable();

    explicit GyroOffsetController(engine::Gyroscope* gyroscope)
        : gyroscope_(gyroscope) {}

protected:
    void SetUp() override;

private:
    void UpdateGyroscope(float dT);
    void UpdateIdle(float dT);
    void UpdateAccelerometr(float dT);

    engine::Gyroscope* gyroscope_;
    core::Ref<UpdatableObject> updater_;
    bool gyroAvailable = false;
    core::Vec2 offset_{0, 0};
    bool reported_ = false;
    float idleDelay_ = 0;
};

} // namespace Nimbra::Common
