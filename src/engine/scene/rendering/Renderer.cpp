/*
 * Keeps the materials beside a list of flags of equal length that marks which are this renderer's
 * own; setting a shared material clears its flag, so the next OwnMaterial call clones again.
 */
#include "engine/scene/rendering/Renderer.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<core::Ref<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(core::Ref<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        own_[0] = false;
    }
}

Material* Renderer::OwnMaterial(size_t index) {
    if (index >= materials_.size() || !materials_[index]) return nullptr;
    if (!own_[index]) {
        materials_[index] = materials_[index]->Clone();
        own_[index] = true;
    }
    return materials_[index].Get();
}

Material* Renderer::MaterialFor(int subMesh) const {
    if (materials_.empty()) return nullptr;
    // With two materials, sub-meshes 0, 1 and 2 use materials 0, 1 and 1.
    const size_t i = std::min(static_cast<size_t>(subMesh), materials_.size() - 1);
    return materials_[i].Get();
}

} // namespace engine
