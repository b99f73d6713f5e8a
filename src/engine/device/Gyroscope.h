#pragma once
// The device's rotation sensor. Desktops have none: the null gyroscope reports
// itself absent, at rest and upright.
#include "core/Math.h"

namespace engine {

class Gyroscope {
public:
    virtual ~Gyroscope() = default;
    virtual bool Available() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Radians per second about each axis.
    virtual core::Vec3 RotationRate() const = 0;
    virtual core::Quat Attitude() const = 0;
    virtual core::Vec3 Gravity() const = 0;
};

class NullGyroscope final : public Gyroscope {
public:
    bool Available() const override { return false; }
    void SetEnabled(bool /*enabled*/) override {}
    core::Vec3 RotationRate() const override { return {}; }
    core::Quat Attitude() const override { return core::Quat(1.0f, 0.0f, 0.0f, 0.0f); }
    core::Vec3 Gravity() const override { return {0.0f, -1.0f, 0.0f}; }
};

} // namespace engine
