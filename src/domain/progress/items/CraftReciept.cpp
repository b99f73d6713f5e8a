/*
 * Reads the material list of a reforge recipe and builds the owned recipe from it, which requires
 * the material prefabs to be linked first.
 */
#include "domain/progress/items/CraftReciept.h"

#include "domain/progress/root/ConfigFile.h"

namespace Tarvok::Progress {

core::Ref<CraftRecieptPrefab> CraftRecieptPrefab::Read(const ConfigNode& node) {
    core::Ref<CraftRecieptPrefab> recipe = core::Make<CraftRecieptPrefab>();
    for (const ConfigNode& material : node.Array("materials"))
        recipe->_materials.push_back(CraftMaterialPrefab::Read(material));
    return recipe;
}

CraftReciept::CraftReciept(core::Ref<CraftRecieptPrefab> recieptPrefab)
    : _recieptPrefab(std::move(recieptPrefab)) {
    // The loop uses the member, as the parameter has already been moved from. A material that
    // Create returns as null is left out, so positions match the configuration only when all were
    // made.
    for (const core::Ref<CraftMaterialPrefab>& material : _recieptPrefab->Materials())
        if (core::Ref<CraftMaterial> made = CraftMaterial::Create(material.Get())) materials_.push_back(made);
}

} // namespace Tarvok::Progress
