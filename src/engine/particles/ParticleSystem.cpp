/*
 * Advances a list of particles on the CPU and rebuilds one mesh from it whenever draw items are
 * collected. Each frame's Simulate goes through Step, which emits what is due, then ages and moves
 * all particles, then settles whether the system has stopped. Two flags carry the state: emitting_
 * ends with Stop or the end of a single cycle, while playing_ holds until the last particle has
 * died. Particles are stored in world or local space depending on worldSpace, and the drawing code
 * applies the emitter's matrix only to local ones.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleLook.h"
#include "engine/scene/HookCalls.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/SceneRenderer.h"

#include <cmath>

namespace engine {
namespace {

// Simulate runs in steps no longer than this, so a long jump looks like real time.
constexpr float kSimulateStepSeconds = 1.0f / 30.0f;

// A smooth, cheap swirl; not true noise, but enough to break up straight paths.
core::Vec3 Swirl(const core::Vec3& p, float phase, float t) {
    // Each axis is driven by a different coordinate, which bends paths rather than just speeding
    // them up. Every component stays within -1..1, so noiseStrength is the largest acceleration
    // per axis.
    return {std::sin(p.y * 1.7f + t * 2.3f + phase), std::sin(p.z * 1.3f + t * 1.9f + phase * 1.7f),
            std::sin(p.x * 1.5f + t * 2.1f + phase * 0.7f)};
}

} // namespace

ParticleSystem::ParticleSystem()
    : mesh_(core::Make<Mesh>(MeshData{}, "particles")) {
    mesh_->SetDynamic(true);
}

// Copies the settings but not the run: the new system has no particles, is not playing, and draws
// into its own mesh.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : ComponentOf(other)
    , durationSeconds(other.durationSeconds)
    , looping(other.looping)
    , playOnShow(other.playOnShow)
    , startLifetime(other.startLifetime)
    , startSpeed(other.startSpeed)
    , startSize(other.startSize)
    , startColorA(other.startColorA)
    , startColorB(other.startColorB)
    , gravityModifier(other.gravityModifier)
    , simulationSpeed(other.simulationSpeed)
    , worldSpace(other.worldSpace)
    , maxParticles(other.maxParticles)
    , ratePerSecond(other.ratePerSecond)
    , bursts(other.bursts)
    , shape(other.shape)
    , sizeOverLifetime(other.sizeOverLifetime)
    , colorOverLifetime(other.colorOverLifetime)
    , drag(other.drag)
    , noiseStrength(other.noiseStrength)
    , noiseFrequency(other.noiseFrequency)
    , seed(other.seed)
    , renderMesh(other.renderMesh)
    , blended(other.blended)
    , mesh_(core::Make<Mesh>(MeshData{}, "particles")) {
    mesh_->SetDynamic(true);
}

void ParticleSystem::OnEnable() {
    if (playOnShow) Play();
}

void ParticleSystem::Play() {
    // After Stop this flag stays set while particles are dying out, so a Play in that time has no
    // effect.
    if (playing_) return;
    // Reseeds only with no particles alive; if some remain from a direct Emit, the random sequence
    // continues from where it was.
    if (particles_.empty()) random_.Seed(seed);
    playing_ = true;
    emitting_ = true;
    timeSeconds_ = 0.0f;
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
}

// Even with clear, playing_ is left set. The next Step finds the list empty, ends the run and
// sends the stopped call, so both ways of stopping are reported from the same place.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        Clear();
        // Play returns early while this is set. Clearing the list first matters as well, since
        // Play reseeds only when it is empty.
        playing_ = false;
        Play();
    }
    // Takes seconds as given, without simulationSpeed. A jump of 0.05 s runs as one step of 1/30 s
    // and a shorter one for the rest.
    while (seconds > 0.0f) {
        const float step = std::min(seconds, kSimulateStepSeconds);
        Step(step);
        seconds -= step;
    }
}

// A zero delta or a zero simulationSpeed freezes the system, as Step ignores such a step.
void ParticleSystem::Simulate() { Step(Time().deltaSeconds * simulationSpeed); }

core::Mat4 ParticleSystem::EmitterMatrix() const { return Owner().LocalToWorld(); }

// The order of the random draws is part of the result: adding, removing or moving one changes
// everything that follows for a given seed. A range with equal ends draws nothing, so widening it
// shifts the sequence too.
void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped, not queued for later.
    if (ParticleCount() >= maxParticles) return;
    // A mesh shape with no mesh of its own emits from the object's mesh.
    if (shape.kind == ParticleShape::Kind::MeshSurface && !shape.mesh && OwnerOrNull())
        if (const MeshFilter* filter = Owner().GetComponent<MeshFilter>()) shape.mesh = filter->SharedMesh();
    const ParticleShape::Sample s = shape.Pick(random_);
    Particle p;
    p.position = s.position;
    p.velocity = s.direction * startSpeed.Pick(random_);
    if (worldSpace && OwnerOrNull()) {
        // The position takes the whole matrix but the velocity only the rotation, so the emitter's
        // scale does not change the start speed.
        const core::Mat4 m = EmitterMatrix();
        p.position = core::Vec3(m * core::Vec4(p.position, 1.0f));
        p.velocity = Owner().Rotation() * p.velocity;
    }
    p.ageSeconds = 0.0f;
    // The floor keeps the division of age by lifetime valid when drawing.
    p.lifetimeSeconds = std::max(startLifetime.Pick(random_), 1e-3f);
    p.size = startSize.Pick(random_);
    // One random value blends all channels together, so the colour lies on the line between A and
    // B.
    p.color = startColorA + (startColorB - startColorA) * random_.Value01();
    p.phase = random_.Range(0.0f, 6.2831853f);
    particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    // Remembered so that the stopped call goes out once, on the step where playing_ falls.
    const bool wasPlaying = playing_;
    if (emitting_) {
        const float cycleEnd = std::min(timeSeconds_ + dt, durationSeconds);
        for (; nextBurst_ < bursts.size() && bursts[nextBurst_].timeSeconds <= cycleEnd; ++nextBurst_)
            if (bursts[nextBurst_].timeSeconds >= timeSeconds_) Emit(bursts[nextBurst_].count);
        // The fraction is carried over so the rate holds at any frame time. At 80 a second and
        // steps of 1/64 s, 1.25 is added each time and the steps emit 1, 1, 1 and 2.
        emitDebt_ += ratePerSecond * dt;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        timeSeconds_ += dt;
        if (timeSeconds_ >= durationSeconds) {
            if (looping) {
                timeSeconds_ -= durationSeconds;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    const core::Vec3 gravity = SceneManager::Get().Clock().gravity * gravityModifier;
    // At drag 1.5 and a step of 1/30 s this is 0.95. The floor at zero stops a strong drag from
    // reversing the velocity.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    std::erase_if(particles_, [&](Particle& p) {
        // Particles emitted earlier in this step are aged and moved as well, so one whose life is
        // no longer than the step is gone before it is drawn.
        p.ageSeconds += dt;
        if (p.ageSeconds >= p.lifetimeSeconds) return true;
        // Velocity is updated before position, so this step's drag, gravity and swirl already
        // shape the move.
        p.velocity = p.velocity * keep + gravity * dt;
        if (noiseStrength != 0.0f)
            p.velocity += Swirl(p.position * noiseFrequency, p.phase, p.ageSeconds) * (noiseStrength * dt);
        p.position += p.velocity * dt;
        return false;
    });
    if (!emitting_ && particles_.empty()) playing_ = false;
    // Comes last, with the state settled, so a handler that calls Play finds a stopped system.
    if (wasPlaying && !playing_ && OwnerOrNull()) HookCalls::ParticleSystemStopped(Owner());
}

void ParticleSystem::AppendQuad(const Particle&, const core::Vec3& c, float halfSize, Color32 color,
                                MeshData& data) const {
    const ViewBasis& view = SceneRenderer::Get().Billboard();
    const core::Vec3 r = view.right * halfSize, u = view.up * halfSize;
    // Taken before the corners are added, since the indices count from this quad's first vertex in
    // the shared mesh.
    const uint32_t base = static_cast<uint32_t>(data.positions.size());
    data.positions.insert(data.positions.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
    data.uv0.insert(data.uv0.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    data.colors32.insert(data.colors32.end(), 4, color);
    data.indices.insert(data.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ParticleSystem::AppendMesh(const core::Vec3& c, float size, Color32 color, MeshData& data) const {
    const MeshData& source = renderMesh->Data();
    const uint32_t base = static_cast<uint32_t>(data.positions.size());
    for (size_t i = 0; i < source.positions.size(); ++i) {
        data.positions.push_back(c + source.positions[i] * size);
        // A source without texture coordinates for a vertex gets zero, keeping all vertex arrays
        // the same length.
        data.uv0.push_back(i < source.uv0.size() ? source.uv0[i] : core::Vec2(0.0f));
        data.colors32.push_back(color);
    }
    for (uint32_t index : source.indices)
        data.indices.push_back(base + index);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds b;
    // World-space particles were placed when emitted; the identity leaves them where they are.
    const core::Mat4 m = worldSpace ? core::Mat4(1.0f) : EmitterMatrix();
    for (const Particle& p : particles_) {
        const core::Vec3 c = core::Vec3(m * core::Vec4(p.position, 1.0f));
        b.Encapsulate(c - core::Vec3(p.size));
        b.Encapsulate(c + core::Vec3(p.size));
    }
    return b;
}

void ParticleSystem::CollectDrawItems(std::vector<DrawItem>& out) {
    if (particles_.empty()) return;
    // The blended flag matters only while the material list is empty; materials set by the owner
    // are kept.
    if (SharedMaterials().empty())
        SetSharedMaterial(blended ? ParticleLook::BlendedMaterial() : ParticleLook::AdditiveMaterial());
    if (!SharedMaterial()) return;
    MeshData& data = mesh_->Edit();
    data.positions.clear();
    data.colors32.clear();
    data.uv0.clear();
    data.indices.clear();
    const core::Mat4 m = worldSpace ? core::Mat4(1.0f) : EmitterMatrix();
    for (const Particle& p : particles_) {
        // Below 1 for every particle, as Step removes those that have reached their lifetime.
        const float life = p.ageSeconds / p.lifetimeSeconds;
        // This is half the drawn size, as AppendQuad expects; AppendMesh gets it doubled again. A
        // start size of 3 with a curve value of 0.5 gives 0.75, so a quad 1.5 wide.
        const float size =
            p.size * (sizeOverLifetime.Empty() ? 1.0f : sizeOverLifetime.Evaluate(life)) * 0.5f;
        const Color32 color = ToColor32(p.color * colorOverLifetime.Evaluate(life));
        // Only the centre goes through the matrix: a scaled emitter spreads local particles apart
        // without enlarging them.
        const core::Vec3 c = core::Vec3(m * core::Vec4(p.position, 1.0f));
        if (renderMesh)
            AppendMesh(c, size * 2.0f, color, data);
        else
            AppendQuad(p, c, size, color, data);
    }
    DrawItem item;
    item.mesh = mesh_.Get();
    item.material = SharedMaterial();
    item.layer = Owner().Layer();
    item.worldBounds = mesh_->LocalBounds();
    out.push_back(item);
}

} // namespace engine
