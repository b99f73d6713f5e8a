#pragma once
// A per-frame object of the application root: called before and after the framework
// steps of each frame with the frame's time step in seconds.
#include "core/Ref.h"

#include <functional>

namespace Nimbra {

class IUpdatableObject : public core::Object {
public:
    virtual void BeforeUpdate(float deltaTime) = 0;
    virtual void AfterUpdate(float deltaTime) = 0;
};

// Runs a callback every frame before the framework steps; with a positive duration it
// removes itself once the duration is used up and then calls onComplited.
class UpdatableObject : public IUpdatableObject {
public:
    UpdatableObject(std::function<void(float)> callback, float duration)
        : callback_(std::move(callback))
        , removable_(duration > 0)
        , duration_(duration) {}
    UpdatableObject& Enable();
    UpdatableObject& Disable();
    void BeforeUpdate(float dt) override { Step(dt); }
    void AfterUpdate(float) override {}
    std::function<void()> onComplited;

protected:
    void Step(float dt);

private:
    std::function<void(float)> callback_;
    bool removable_;
    float duration_;
};

// The same, after the framework steps.
class UpdatableObject_After : public UpdatableObject {
public:
    using UpdatableObject::UpdatableObject;
    void BeforeUpdate(float) override {}
    void AfterUpdate(float dt) override { Step(dt); }
};

} // namespace Nimbra
