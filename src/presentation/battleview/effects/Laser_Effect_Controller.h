#pragma once
// Restarts a boss's laser animation whenever the laser leaves every camera's view,
// so it is fresh the next time it is seen.
#include "engine/scene/Component.h"

namespace engine {
class StateAnimator;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class Laser_Effect_Controller : public engine::ComponentOf<Laser_Effect_Controller> {
public:
    static constexpr const char* kStateName = "laserBeam_bossTank";

protected:
    void Start() override;
    void OnBecameInvisible() override;

private:
    core::Weak<engine::StateAnimator> _animator;
};

} // namespace Tarvok::Battle::FrontEnd
