#pragma once
// A mesh that turns into particles: it stands for a while, then its particle
// system starts and, a few seconds on, the mesh itself disappears.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class MeshToParticleEffect : public engine::ComponentOf<MeshToParticleEffect> {
public:
    // The mesh goes once the timer has run this far past zero.
    static constexpr float kHideAfterSeconds = 4.5f;

    core::Weak<engine::ParticleSystem> _particleSystem;
    core::Weak<engine::MeshRenderer> _renderer;
    float _tranformTimer = 2.0f;

    static constexpr auto kFields =
        core::Fields(core::Field("_particleSystem", &MeshToParticleEffect::_particleSystem),
                     core::Field("_renderer", &MeshToParticleEffect::_renderer),
                     core::Field("_tranformTimer", &MeshToParticleEffect::_tranformTimer));

protected:
    void Update() override;
};

} // namespace Tarvok::Battle::FrontEnd
