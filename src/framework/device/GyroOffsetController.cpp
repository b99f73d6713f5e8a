/*
 * Integrates the gyroscope's rotation rate into a two-axis offset, driven by an updater object
 * that SetUp creates and enables. Init publishes the shared controller that instasne returns,
 * which is null before the first Init and after a reset. Without an available gyroscope the
 * updates leave the offset as it is.
 */
#include "framework/device/GyroOffsetController.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "engine/device/Gyroscope.h"

#include <algorithm>

namespace Nimbra::Common {
namespace {
core::Ref<GyroOffsetController>& Published() {
    static core::Ref<GyroOffsetController> instance;
    return instance;
}
const core::ResetHook kReset([] { Published() = nullptr; });
} // namespace

core::Ref<GyroOffsetController> GyroOffsetController::Init(engine::Gyroscope* gyroscope) {
    // The controller it replaces stops, so two never drift the offset at once.
    if (Published()) Published()->Disable();
    Published() = core::Make<GyroOffsetController>(gyroscope);
    return Published();
}

GyroOffsetController* GyroOffsetController::instasne() { return Published().Get(); }

void GyroOffsetController::SetUp() {
    updater_ = core::Make<UpdatableObject>(
        core::Weakly(this, [](GyroOffsetController& self, float dt) { self.UpdateRotation(dt); }), 0.0f);
    updater_->Enable();
    // Settled once, here: a null gyroscope leaves this false, so UpdateGyroscope can use the
    // pointer without a check.
    gyroAvailable = gyroscope_ && gyroscope_->Available();
    if (gyroscope_) gyroscope_->SetEnabled(true);
}

void GyroOffsetController::Disable() {
    if (updater_) updater_->Disable();
}

void GyroOffsetController::UpdateRotation(float dT) {
    gyroAvailable ? UpdateGyroscope(dT) : UpdateAccelerometr(dT);
}

void GyroOffsetController::UpdateGyroscope(float dT) {
    const core::Vec3 r = gyroscope_->RotationRate();
    // The axes cross: turning about y moves x. At r.y = 1 and dT = 0.02, x moves by 0.034.
    offset_.x = std::clamp(offset_.x + r.y * dT * sensevity, -1.0f, 1.0f);
    offset_.y = std::clamp(offset_.y + r.x * dT * sensevity, -1.0f, 1.0f);
    if (std::abs(r.x) < idleRate && std::abs(r.y) < idleRate) {
        UpdateIdle(dT);
    } else {
        idleDelay_ = 0;
    }
}

void GyroOffsetController::UpdateIdle(float dT) {
    idleDelay_ += dT;
    if (idleDelay_ <= kIdleDelaySeconds) return;
    const float m = glm::length(offset_);
    // The pull grows with the distance: at length 1 and dT = 0.06 the factor is 0.01 * 1.3, so the
    // offset loses 1.3 percent. At 0.01 or less it rests.
    if (m > 0.01f) offset_ -= offset_ * (dT / 6 * (m + 0.3f));
}

void GyroOffsetController::UpdateAccelerometr(float) {
    if (reported_) return;
    reported_ = true;
    core::Log::Message("gyro unavailable ({}, {})", offset_.x, offset_.y);
}

} // namespace Nimbra::Common
