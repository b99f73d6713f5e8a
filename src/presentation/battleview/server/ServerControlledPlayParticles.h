/*
 * Declares an effect over several particle systems that are referenced but not owned. The list can
 * be assigned in advance or left empty for CustomStartActon to fill, and the play, stop and pause
 * overrides then all work on that same list.
 */
#pragma once
// Bursts particle systems when triggered; they freeze with the level's pause.
#include "presentation/battleview/server/ServerControlledEffect.h"

#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class ServerControlledPlayParticles : public ViewOf<ServerControlledPlayParticles, ServerControlledEffect> {
public:
    // Entries may expire while the list keeps its size, so test each one through Get before use.
    std::vector<core::Weak<engine::ParticleSystem>> _effectParticles;
    bool Interruptible = false;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields,
                     core::Field("_effectParticles", &ServerControlledPlayParticles::_effectParticles),
                     core::Field("Interruptible", &ServerControlledPlayParticles::Interruptible));

    ServerControlledPlayParticles() = default;
    ServerControlledPlayParticles(const ServerControlledPlayParticles& other)
        : ViewOf(other)
        , _effectParticles(other._effectParticles)
        , Interruptible(other.Interruptible) {}

    void CustomStartActon() override;
    void PauseResumeAction(bool pause) override;
    void PlayEffect() override;
    void StopEffect() override;
};

} // namespace Tarvok::Battle::FrontEnd
