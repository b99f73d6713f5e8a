#pragma once
// The base of components that draw: the materials (shared by default; an own copy
// is made the first time a caller asks for one to change), the world bounds, and
// whether any camera saw it in the last frame. Each subclass turns itself into
// draw items for the frame's cameras.
#include "core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer : public Component {
public:
    Renderer() = default;

    const std::vector<core::Ref<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<core::Ref<Material>> materials);
    Material* SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].Get(); }
    void SetSharedMaterial(core::Ref<Material> material);
    // This renderer's own copy of the first (or index-th) material, made on first
    // access; changing it leaves every other user of the shared one alone.
    Material* OwnMaterial(size_t index = 0);

    bool IsVisible() const { return visible_; }
    virtual Bounds WorldBounds() const = 0;
    // Appends this renderer's items; called only while it is active and enabled.
    virtual void CollectDrawItems(std::vector<DrawItem>& out) = 0;

    void RemapReferences(const ReferenceMap& map) override { (void)map; }

protected:
    // A copy shares the materials; it makes its own copies on its own first access.
    Renderer(const Renderer& other)
        : Component(other)
        , materials_(other.materials_)
        , own_(other.materials_.size(), false) {}

    Material* MaterialFor(int subMesh) const;

private:
    friend class SceneRenderer;
    std::vector<core::Ref<Material>> materials_;
    std::vector<bool> own_;
    bool visible_ = false;
    // The visibility pass that last looked at this renderer.
    uint64_t visibilityPass_ = 0;
};

} // namespace engine
