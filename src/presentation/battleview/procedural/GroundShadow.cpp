/*
 * Lays a flat quad on the ground below its owner. StartAction creates the blob object and gives it
 * a mesh and material, then Place moves it on each update to the owner's x and z at a fixed height
 * and turns it to the owner's heading. Look builds the mesh and material on first use, and they
 * stay shared until the reset hook drops them.
 */
#include "presentation/battleview/procedural/GroundShadow.h"

#include "core/Statics.h"
#include "core/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

#include <cmath>

namespace Tarvok::Battle::FrontEnd {

namespace {
struct Shared {
    core::Ref<engine::Mesh> quad;
    core::Ref<engine::Material> material;
    bool tried = false;
};
Shared gShared;
core::ResetHook gReset([] { gShared = Shared{}; });

// One quad and one material for every shadow, so they all draw together.
const Shared& Look() {
    if (!gShared.tried) {
        // Set before the lookup, so a missing shader is not searched for again by each new shadow.
        // The material then stays null and StartAction makes no blob.
        gShared.tried = true;
        gShared.quad = core::Make<engine::Mesh>(engine::GroundQuadData({1.0f, 1.0f}), "shadow quad");
        if (core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find("Tarvok/Shadow"))
            gShared.material = core::Make<engine::Material>(shader, "ground shadow");
    }
    return gShared;
}
} // namespace

void GroundShadow::StartAction() {
    if (_blob) return;
    const Shared& look = Look();
    if (!look.material) return;
    core::Ref<engine::SceneObject> blob = engine::SceneObject::Create("0#shadow", &Owner());
    blob->AddComponent<engine::MeshFilter>().SetSharedMesh(look.quad);
    blob->AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.material);
    _blob = blob.Get();
    Place();
}

void GroundShadow::Place() {
    engine::SceneObject* blob = _blob.Get();
    if (!blob) return;
    const core::Vec3 at = Owner().Position();
    blob->SetPosition({at.x, _height, at.z});
    // Only the heading of the craft: the blob stays flat on the ground.
    const core::Vec3 forward = Owner().Forward();
    // x comes first because the heading is measured from +z: forward (0, 0, 1) gives 0 degrees and
    // (1, 0, 0) gives 90.
    const float heading = std::atan2(forward.x, forward.z);
    blob->SetRotation(core::Euler(0.0f, glm::degrees(heading), 0.0f));
    blob->SetLocalScale({_size.x, 1.0f, _size.y});
}

} // namespace Tarvok::Battle::FrontEnd
