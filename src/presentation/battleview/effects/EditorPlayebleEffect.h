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
    // Steps the effect by dT; it overloads, on purpose, the engine's own per-frame
    // hook of the same name, which the engine alone calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    virtual void Simulate(float dT) = 0;
#pragma GCC diagnostic pop

protected:
    _EditorPlayebleEffect() = default;
    _EditorPlayebleEffect(const _EditorPlayebleEffect& other)
        : engine::Component(other) {}

    void Start() override { ApplayConfig(); }
    void Update() override { Simulate(Time().deltaSeconds); }
};

} // namespace Tarvok::Battle::FrontEnd
