/*
 * Builds a detached object with one VoxelText, gives it its timings, scale and material, and turns
 * it into the template that VoxelGenerator::EffectPrefab falls back on.
 */
#include "presentation/battleview/voxel/VoxelTextTemplate.h"

#include "engine/render/ShaderLibrary.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/voxel/VoxelText.h"

namespace Tarvok::Battle::FrontEnd::VoxelTextTemplate {

core::Ref<engine::Template> Make() {
    core::Ref<engine::SceneObject> root = engine::SceneObject::CreateDetached("VoxelText");
    VoxelText& text = root->AddComponent<VoxelText>();
    text.SpawnDelay = kSpawnDelaySeconds;
    text.TTL = kLifeSeconds;
    text._maxScale = kFullScale;
    // If the shader is not found _meshMat stays null; VoxelText tests for that and still runs its
    // timing and growth.
    if (core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(kShaderName)) {
        text._meshMat = core::Make<engine::Material>(shader, "voxel text");
        text._meshMat->EnableKeyword(kTextKeyword);
        text._meshMat->SetMainColor(kBaseColor);
        // Back faces too, as the text has always been drawn: culled, a few edge pixels change.
        text._meshMat->SetCull(engine::CullMode::Off);
    }
    return engine::Template::FromObject(root);
}

} // namespace Tarvok::Battle::FrontEnd::VoxelTextTemplate
