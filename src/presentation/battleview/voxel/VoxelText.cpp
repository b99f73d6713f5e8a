/*
 * Takes one score through waiting, growing and ending, timed by the scene clock against _timer.
 * Awake finds or makes the child with its filter and renderer, SetMesh supplies the mesh, and
 * Update calls ShowMesh after the delay, then scales the child and finally deactivates the owner.
 * The renderer's enabled flag doubles as the record that the text has been shown: Restore clears
 * it and restarts _timer for the next life. Child, filter and renderer are held weakly and may be
 * gone when looked up.
 */
#include "presentation/battleview/voxel/VoxelText.h"

#include "core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/battleview/voxel/VoxelGenerator.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

// The mesh, the clock values and the weak links are not copied, so a copy has no mesh of its own
// until SetMesh gives it one.
VoxelText::VoxelText(const VoxelText& other)
    : ComponentOf(other)
    , SpawnDelay(other.SpawnDelay)
    , InputTexture(other.InputTexture)
    , AlphaValue(other.AlphaValue)
    , _meshMat(other._meshMat)
    , TTL(other.TTL)
    , _maxScale(other._maxScale) {}

engine::SceneObject* VoxelText::MeshObject() const { return _tempObject.Get(); }
engine::MeshRenderer* VoxelText::MeshRenderer() const { return _renderer.Get(); }

float VoxelText::Now() const { return static_cast<float>(Time().sinceSceneLoadSeconds); }

// Writes into the very material it is given. The random offset lets texts shown at the same moment
// differ in their noise.
void VoxelText::ShowTimeSetUp(engine::Material& material) {
    _startTime = Now();
    material.SetFloat("_ElapsedTime", 0.0f);
    core::Random& random = core::SharedRandom();
    material.SetTextureOffset("_NoiseTex", {random.Value01(), random.Value01()});
}

void VoxelText::Awake() {
    _timer = Now();
    engine::SceneObject* child = Owner().FindChild(kMeshObjectName);
    if (!child) {
        core::Ref<engine::SceneObject> made = engine::SceneObject::Create(kMeshObjectName, &Owner());
        made->SetLocalPosition(core::Vec3(0.0f));
        made->SetLocalScale(core::Vec3(0.0f));
        child = made.Get();
    }
    _tempObject = child;
    engine::MeshFilter* filter = child->GetComponent<engine::MeshFilter>();
    if (!filter) filter = &child->AddComponent<engine::MeshFilter>();
    _meshFilter = filter;
    engine::MeshRenderer* renderer = child->GetComponent<engine::MeshRenderer>();
    // Only a new renderer gets its material and is switched off here; one that came with the child
    // keeps its state.
    if (!renderer) {
        renderer = &child->AddComponent<engine::MeshRenderer>();
        if (_meshMat) {
            renderer->SetSharedMaterial(_meshMat);
            engine::Material* own = renderer->OwnMaterial();
            own->SetFloat("_StartTime", Now());
            core::Random& random = core::SharedRandom();
            own->SetTextureOffset("_NoiseTex", {random.Value01(), random.Value01()});
        }
        renderer->SetEnabled(false);
    }
    _renderer = renderer;
    // A mesh set before Awake found no filter and was only remembered; here it reaches the filter.
    if (_newMesh) SetMesh(_newMesh);
}

void VoxelText::SetMesh(core::Ref<engine::Mesh> msh) {
    if (engine::MeshFilter* filter = _meshFilter.Get()) {
        if (filter->SharedMesh() != msh.Get()) filter->SetSharedMesh(msh);
    }
    // Kept even without a filter, for Awake or ShowMesh to apply. The move comes last because the
    // filter above still needs msh.
    _newMesh = std::move(msh);
}

void VoxelText::FirstStart() {
    if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetEnabled(false);
}

void VoxelText::Restore() {
    if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetEnabled(false);
    _timer = Now();
}

void VoxelText::Update() {
    const float now = Now();
    engine::SceneObject* child = _tempObject.Get();
    // With a TTL of 1.4 and a SpawnDelay of 0.2 the owner goes off once more than 1.6 seconds have
    // passed since _timer.
    if (child && now > _timer + TTL + SpawnDelay) Owner().SetActive(false);
    if (now < _timer + SpawnDelay) return;
    engine::MeshRenderer* renderer = _renderer.Get();
    if (!renderer || !child) return;
    // The showing frame only sets things up at scale 0; growth starts with the next update.
    if (!renderer->Enabled()) {
        ShowMesh();
        return;
    }
    const float life = TTL * kGrowthShareOfLife;
    // Growth is counted from _timer, delay included. With a TTL of 1.4 it ends at 0.35 seconds, so
    // at 0.21 seconds the scale is 0.6 of _maxScale. A TTL of zero or less gives full size instead
    // of a division by zero.
    const float grown = life > 0.0f ? std::clamp((now - _timer) / life, 0.0f, 1.0f) : 1.0f;
    child->SetLocalScale(core::Vec3(_maxScale * grown));
    if (renderer->SharedMaterial()) renderer->OwnMaterial()->SetFloat("_ElapsedTime", now - _startTime);
}

void VoxelText::ShowMesh() {
    engine::MeshFilter* filter = _meshFilter.Get();
    engine::MeshRenderer* renderer = _renderer.Get();
    if (filter && _newMesh && filter->SharedMesh() != _newMesh.Get()) filter->SetSharedMesh(_newMesh);
    if (!renderer) return;
    if (_meshMat) renderer->SetSharedMaterial(_meshMat);
    engine::Material* own = _meshMat ? renderer->OwnMaterial() : renderer->SharedMaterial();
    if (own)
        ShowTimeSetUp(*own);
    else
        _startTime = Now();
    renderer->SetEnabled(true);
    // A reused text still has the scale of its last life, and would be drawn that large for a
    // frame without this.
    if (engine::SceneObject* child = _tempObject.Get()) child->SetLocalScale(core::Vec3(0.0f));
}

// Makes a new child without looking for an existing one, unlike Awake, and points the weak links
// at it. A mesh already set wins over building one from InputTexture.
void VoxelText::CreateVoxelText() {
    core::Ref<engine::SceneObject> made = engine::SceneObject::Create(kMeshObjectName, &Owner());
    made->SetLocalScale(core::Vec3(0.0f));
    _tempObject = made.Get();
    engine::MeshFilter& filter = made->AddComponent<engine::MeshFilter>();
    engine::MeshRenderer& renderer = made->AddComponent<engine::MeshRenderer>();
    if (_meshMat) renderer.SetSharedMaterial(_meshMat);
    _meshFilter = &filter;
    _renderer = &renderer;
    _timer = Now();
    filter.SetSharedMesh(_newMesh ? _newMesh
                                  : VoxelGenerator::GetMeshFromTexture(InputTexture.Get(), AlphaValue));
    if (engine::Material* own = _meshMat ? renderer.OwnMaterial() : nullptr)
        ShowTimeSetUp(*own);
    else
        _startTime = Now();
}

} // namespace Tarvok::Battle::FrontEnd
