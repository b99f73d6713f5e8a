#pragma once
// Base of scene components that react each time their object takes damage.
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class OnHit : public engine::Component {
public:
    virtual void HitAction() = 0;

protected:
    OnHit() = default;
    OnHit(const OnHit& other)
        : engine::Component(other) {}

    virtual void StartAction() = 0;
    void Start() override { StartAction(); }
};

} // namespace Tarvok::Battle::FrontEnd
