#pragma once
// Haptic feedback. Desktops have none, so the null vibrator only counts requests;
// a phone's browser may offer it.
#include <memory>

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual bool Available() const = 0;
    virtual void Vibrate(int milliseconds) = 0;
};

class NullVibrator final : public Vibrator {
public:
    bool Available() const override { return false; }
    void Vibrate(int /*milliseconds*/) override { ++requests_; }
    int Requests() const { return requests_; }

private:
    int requests_ = 0;
};

// The device's own vibrator where the platform has one, else a null one.
std::unique_ptr<Vibrator> OpenVibrator();

} // namespace engine
