#pragma once
// Base of the visuals of area effects: the volume-explosion view resets one after
// taking it from its pool and gives it the blast's radius and lifetime.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class AoeDescripter : public engine::Component {
public:
    virtual void SetAOERadius(float radius, float lifeTime) {
        (void)radius;
        (void)lifeTime;
    }
    void ResetEffect() { ResetAction(); }

protected:
    AoeDescripter() = default;
    AoeDescripter(const AoeDescripter& other)
        : engine::Component(other) {}

    virtual void UpdateAction() = 0;
    virtual void ResetAction() = 0;

    void Start() override;
    void Update() override { UpdateAction(); }

    engine::SceneObject* _transform = nullptr;
};

} // namespace Tarvok::Battle::FrontEnd
