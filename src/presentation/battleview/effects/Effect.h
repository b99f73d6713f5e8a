#pragma once
// The bases of what a hit or a destruction looks like: small components placed next
// to a destroyable view on the same object, each reacting in its own way.
#include "core/Math.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class DestroyableView;

class Effect : public engine::Component {
public:
    virtual void CustomAwaik() {}
    virtual void CustomStart() {}
    virtual void UpdateEffect(float deltaTime) { (void)deltaTime; }

protected:
    Effect() = default;
    Effect(const Effect& other)
        : engine::Component(other) {}
    void Awake() override { CustomAwaik(); }
    void Start() override { CustomStart(); }
    void Update() override { UpdateEffect(Time().deltaSeconds); }
};

class HitEffect : public Effect {
public:
    virtual void ObjectHitted(DestroyableView& view, const core::Vec3& hitPoint) = 0;

protected:
    using Effect::Effect;
};

class DestroyEffect : public Effect {
public:
    virtual void ObjectDestroyed(DestroyableView& view) = 0;

protected:
    using Effect::Effect;
};

} // namespace Tarvok::Battle::FrontEnd
