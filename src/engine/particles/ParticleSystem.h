#pragma once
// A CPU-simulated particle system drawn as camera-facing quads, all of one system
// in one dynamic mesh. It emits at a rate and in bursts, from a shape, with start
// values picked from ranges, and changes size and colour over each particle's life.
// Play does nothing while playing; Stop lets the living particles die out, and the
// object hears OnParticleSystemStopped once the last one has gone. The random
// sequence comes from the seed, so a run is the same every time.
#include "core/Math.h"
#include "core/math/AnimationCurve.h"
#include "core/math/Random.h"
#include "engine/particles/ColorGradient.h"
#include "engine/particles/ParticleShape.h"
#include "engine/render/Mesh.h"
#include "engine/scene/rendering/Renderer.h"

#include <vector>

namespace engine {

struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
    float Pick(core::Random& random) const { return min == max ? min : random.Range(min, max); }
};

class ParticleSystem : public ComponentOf<ParticleSystem, Renderer> {
public:
    struct Burst {
        float timeSeconds = 0.0f;
        int count = 10;
    };
    struct Particle {
        core::Vec3 position;
        core::Vec3 velocity;
        float ageSeconds;
        float lifetimeSeconds;
        float size;
        Color color;
        float phase;
    };

    // Length of one emission cycle.
    float durationSeconds = 5.0f;
    bool looping = true;
    // Starts playing whenever the object is shown.
    bool playOnShow = true;
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{5.0f, 5.0f};
    FloatRange startSize{1.0f, 1.0f};
    Color startColorA{1.0f};
    Color startColorB{1.0f};
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    // World space leaves particles behind as the system moves; local space carries them.
    bool worldSpace = true;
    int maxParticles = 1000;
    float ratePerSecond = 10.0f;
    std::vector<Burst> bursts;
    ParticleShape shape;
    // Multiplies the start size over the 0..1 life; empty means 1.
    core::AnimationCurve sizeOverLifetime;
    // Multiplies the start colour over the 0..1 life.
    ColorGradient colorOverLifetime;
    // Slows the particles each second by this share of their speed.
    float drag = 0.0f;
    float noiseStrength = 0.0f;
    float noiseFrequency = 1.0f;
    uint32_t seed = 1;
    // Draws each particle as a copy of this mesh, scaled by its size, instead of a
    // camera-facing quad (particles inside GUI scenes).
    core::Ref<Mesh> renderMesh;
    // Without materials of its own: blended (smoke, dust) rather than additive (glows).
    bool blended = false;

    void Play();
    void Stop(bool clear = false);
    void Clear();
    // Emits now, playing or not.
    void Emit(int count);
    // Runs the simulation forward by seconds at once, from the start when restart.
    void Simulate(float seconds, bool restart = true);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    Bounds WorldBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) override;

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

protected:
    void OnEnable() override;
    void Simulate() override;

private:
    void Step(float seconds);
    void EmitOne();
    void AppendQuad(const Particle& p, const core::Vec3& center, float halfSize, Color32 color,
                    MeshData& data) const;
    void AppendMesh(const core::Vec3& center, float size, Color32 color, MeshData& data) const;
    core::Mat4 EmitterMatrix() const;

    std::vector<Particle> particles_;
    core::Random random_;
    core::Ref<Mesh> mesh_;
    float timeSeconds_ = 0.0f;
    float emitDebt_ = 0.0f;
    size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

} // namespace engine
