/*
 * Drives the blast sphere of a shockwave and the glow beneath an entity that carries a booster. A
 * shockwave event starts the sphere at the owner's position, and each update then advances it by
 * the frame time. The glow is made once at start, as a child of the entity's root object, and
 * destroyed on disable, so its template has to be configured before the view starts. Both views
 * take their settings through Configure, where the file overload builds a config object and passes
 * it to the other.
 */
#include "presentation/battleview/destroy/DestroyProcessorViews.h"

#include "core/Statics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "presentation/battleview/destroy/DestroyProcesorConfig.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/procedural/IgnoreBounds.h"

#include <algorithm>
#include <set>

namespace Tarvok::Battle::FrontEnd {

namespace {
// Shared by all shockwave views, so each template is warmed up once however many views use it. It
// holds bare addresses and keeps no template loaded; clearing it on reset stops a later template
// at a reused address from passing as already warmed.
std::set<const engine::Template*> s_Precash;
core::ResetHook gReset([] { s_Precash.clear(); });
} // namespace

void DestroyProcessorShockwaveView::CustomStartActon() {
    if (!_spawnPrefab || s_Precash.count(_spawnPrefab.Get())) return;
    s_Precash.insert(_spawnPrefab.Get());
    // One free copy made early, so the first real blast does not stall on its shaders.
    core::Ref<engine::SceneObject> copy = engine::Instantiate(*_spawnPrefab);
    engine::Destroy(*copy, kWarmUpSeconds);
}

void DestroyProcessorShockwaveView::Configure(const ComponentConfig& config) {
    Configure(ShockWaveConfig(config));
}

// The lifetime acts on a sphere already growing, because each update passes _effectTTL afresh. The
// radius and the template are read in Play and so count from the next blast.
void DestroyProcessorShockwaveView::Configure(const ShockWaveConfig& config) {
    _explRaidus = config.ExplRaidus();
    _explDamage = config.ExplDamage();
    _effectTTL = config.EffectTTL();
    _spawnPrefab = config.Prefab();
}

void DestroyProcessorShockwaveView::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (simpleAction.EventNumber() == kShockwaveEvent) Play();
}

engine::SceneObject* DestroyProcessorShockwaveView::Sphere() const { return _sphere.Sphere(); }

void DestroyProcessorShockwaveView::Play() { _sphere.Play(_spawnPrefab, Owner().Position(), _explRaidus); }

void DestroyProcessorShockwaveView::CustomUpdateActon() { _sphere.Update(Time().deltaSeconds, _effectTTL); }

void DestroyProcessor_SpawnBooster::Configure(const ComponentConfig& config) {
    Configure(SpawnBoosterConfig(config));
}

void DestroyProcessor_SpawnBooster::Configure(const SpawnBoosterConfig& config) {
    _glowEffect = config.GlowEffect();
}

engine::SceneObject* DestroyProcessor_SpawnBooster::Glow() const {
    engine::SceneObject* glow = _highlightInstance.Get();
    // The weak reference can still yield an object that is no longer alive, so both conditions are
    // tested before anyone gets the pointer.
    return glow && glow->IsAlive() ? glow : nullptr;
}

void DestroyProcessor_SpawnBooster::CustomStartActon() {
    EntityView* entity = EntityOwner();
    engine::SceneObject* root = entity ? entity->RootObject() : nullptr;
    if (!_glowEffect || !root) return;
    core::Ref<engine::SceneObject> glow = engine::Instantiate(*_glowEffect, root);
    glow->SetLocalRotation(core::Quat(1, 0, 0, 0));
    _highlightInstance = glow.Get();

    // The box starts as a point at the root's origin and therefore contains it whatever the meshes
    // are. Parts spanning x from 10 to 30 give a box from 0 to 30, with its centre at 15.
    engine::Bounds box{core::Vec3(0.0f), core::Vec3(0.0f)};
    const core::Vec3 origin = root->Position();
    for (engine::SceneObject* part : entity->GetPartObjects()) {
        if (!part->ActiveInHierarchy() || part->GetComponent<IgnoreBounds>()) continue;
        auto* filter = part->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->SharedMesh()) continue;
        const engine::Bounds& local = filter->SharedMesh()->LocalBounds();
        if (local.Empty()) continue;
        const core::Vec3 shift = part->Position() - origin;
        box.min = glm::min(box.min, local.min + shift);
        box.max = glm::max(box.max, local.max + shift);
    }
    const core::Vec3 center = box.Center();
    const core::Vec3 size = box.Size();
    // The wider horizontal side decides and height is ignored. A 30 by 12 entity gives 30 and a
    // scale of 39; one with no usable mesh has size 0, is raised to 20 and gets 26.
    const float footprint = std::clamp(std::max(size.x, size.z), kMinFootprint, kMaxFootprint);
    glow->SetLocalPosition({center.x, kGlowHeight, center.z});
    glow->SetLocalScale({kGlowScale * footprint, 1.0f, kGlowScale * footprint});
}

void DestroyProcessor_SpawnBooster::CustomDisableAction() {
    if (engine::SceneObject* glow = Glow()) engine::Destroy(*glow);
    _highlightInstance = nullptr;
}

} // namespace Tarvok::Battle::FrontEnd
