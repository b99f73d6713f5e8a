#pragma once
// Settings for combining the meshes of a scene piece when the content is prepared;
// it does nothing while the game runs.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class MeshCombinerInstance : public engine::ComponentOf<MeshCombinerInstance> {
public:
    bool bakeLightInVertex = false;
    bool bakeColorInVertex = false;
    bool bakeTextureOffset = false;
    core::Ref<engine::Material> resultMaterial;
    std::vector<core::Weak<engine::SceneObject>> targets;

    static constexpr auto kFields =
        core::Fields(core::Field("bakeLightInVertex", &MeshCombinerInstance::bakeLightInVertex),
                     core::Field("bakeColorInVertex", &MeshCombinerInstance::bakeColorInVertex),
                     core::Field("bakeTextureOffset", &MeshCombinerInstance::bakeTextureOffset),
                     core::Field("resultMaterial", &MeshCombinerInstance::resultMaterial),
                     core::Field("targets", &MeshCombinerInstance::targets));
};

} // namespace Tarvok::Battle::FrontEnd
