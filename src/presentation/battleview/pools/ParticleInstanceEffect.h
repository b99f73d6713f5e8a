#pragma once
// Frees a pooled particle effect: when its particles have stopped, or once it has
// drifted out of the battle camera's view, it returns its root object to the top of
// the scene and hides it. Trails below it are cleared on creation and on reuse.
#include "core/Ref.h"
#include "engine/scene/Component.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <vector>

namespace engine {
class SceneObject;
class TrailRenderer;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class ParticleInstanceEffect : public engine::ComponentOf<ParticleInstanceEffect>,
                               public IInstanceInitializer {
public:
    // Viewport heights outside which an effect counts as gone.
    static constexpr float kViewportBottom = -0.1f;
    static constexpr float kViewportTop = 1.0f;

    void FirstStart() override;
    void Restore() override;
    void OnActive() override;

    core::Weak<engine::SceneObject> _rootObject;

    static constexpr auto kFields =
        core::Fields(core::Field("_rootObject", &ParticleInstanceEffect::_rootObject));

protected:
    void OnParticleSystemStopped() override { Free(); }
    void Update() override;

private:
    void Free();
    engine::SceneObject& RootToFree();

    std::vector<core::Weak<engine::TrailRenderer>> trail;
};

} // namespace Tarvok::Battle::FrontEnd
