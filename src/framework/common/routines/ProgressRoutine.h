#pragma once
// Drives a callback with the fraction of a duration that has passed, counted in frame
// time, and ends with exactly 1 so the last state is always reached.
#include "framework/IUpdatableObject.h"

#include <functional>

namespace Nimbra::Common {

class ProgressRoutine : public IUpdatableObject {
public:
    ProgressRoutine(std::function<void(float)> callback, float duration)
        : callback(std::move(callback))
        , duration(duration) {}

    ProgressRoutine& Start();
    ProgressRoutine& Stop();
    void BeforeUpdate(float deltaTime) override;
    void AfterUpdate(float) override {}

    std::function<void(float)> callback;
    float progress = 0;
    float duration;
    std::function<void()> onComplited;
};

} // namespace Nimbra::Common
