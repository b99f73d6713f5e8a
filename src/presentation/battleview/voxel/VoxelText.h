#pragma once
// A score rising over a wreck: after a delay it shows a voxel mesh of the score on
// a child object, grows it to full size over the first quarter of its life, and
// when its time is up switches its object off, which hands it back to its pool.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class VoxelText : public engine::ComponentOf<VoxelText>, public IInstanceInitializer {
public:
    static constexpr const char* kMeshObjectName = "voxelTextMesh";
    // Growth takes this share of the text's life.
    static constexpr float kGrowthShareOfLife = 0.25f;

    float SpawnDelay = 5.0f;
    core::Ref<engine::Texture> InputTexture;
    float AlphaValue = 0.55f;
    core::Ref<engine::Material> _meshMat;
    float TTL = 5.0f;
    float _maxScale = 2.0f;

    static constexpr auto kFields = core::Fields(
        core::Field("SpawnDelay", &VoxelText::SpawnDelay),
        core::Field("InputTexture", &VoxelText::InputTexture),
        core::Field("AlphaValue", &VoxelText::AlphaValue), core::Field("_meshMat", &VoxelText::_meshMat),
        core::Field("TTL", &VoxelText::TTL), core::Field("_maxScale", &VoxelText::_maxScale));

    VoxelText() = default;
    // A copy keeps the settings; it finds or makes its own mesh child.
    VoxelText(const VoxelText& other);

    void SetMesh(core::Ref<engine::Mesh> msh);

    void FirstStart() override;
    void Restore() override;
    void OnActive() override {}

    void ShowMesh();
    void CreateVoxelText();

    engine::SceneObject* MeshObject() const;
    engine::MeshRenderer* MeshRenderer() const;

protected:
    void Awake() override;
    void Update() override;

private:
    float Now() const;
    void ShowTimeSetUp(engine::Material& material);

    core::Ref<engine::Mesh> _newMesh;
    float _timer = 0.0f;
    core::Weak<engine::SceneObject> _tempObject;
    core::Weak<engine::MeshFilter> _meshFilter;
    core::Weak<engine::MeshRenderer> _renderer;
    float _startTime = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
