#pragma once
// Base of effects driven by time alone, so that a tool can preview one by
// restarting it, applying its settings and stepping it; in play the engine starts
// it and steps it once a frame.
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class _EditorPlayebleEffect : public engine::Component {
public:
    virtual void Restart() = 0;
    virtual void ApplayConfig() = 0;
    virtual void Simulate(float dT) = 0;

protected:
    // The engine's own per-frame hook stays in reach beside the timed one.
    using engine::Component::Simulate;

    _EditorPlayebleEffect() = default;
    _EditorPlayebleEffect(const _EditorPlayebleEffect& other)
        : engine::Component(other) {}

    void Start() override { ApplayConfig(); }
    void Update() override { Simulate(Time().deltaSeconds); }
};

} // namespace Tarvok::Battle::FrontEnd
