#pragma once
// Base of objects that move along a curve once they start: it remembers the start
// pose and counts the time since, and the subclass places the object each frame.
#include "core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class Linter : public engine::Component {
public:
    core::Vec3 StartPosition{0.0f};
    core::Quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float ActivationTime = 0.0f;

protected:
    Linter() = default;
    Linter(const Linter& other)
        : engine::Component(other) {}

    virtual void StartAction() = 0;
    virtual void UpdateAction() = 0;

    void Start() override;
    void Update() override;

    engine::SceneObject* _transform = nullptr;
};

} // namespace Tarvok::Battle::FrontEnd
