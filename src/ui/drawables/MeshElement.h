#pragma once
// Shows any mesh; reports its laid-out size so a mesh modelled in a unit square
// can be stretched over the element (ScaleMeshBySize).
#include "ui/render/MeshRendererElement.h"

#include <functional>

namespace Nimbra::UI {

class MeshElement : public Chain<MeshElement, MeshRendererElement> {
public:
    MeshElement() = default;
    MeshElement(core::Ref<engine::Mesh> mesh, bool meshShared);

    MeshElement& SetMesh(core::Ref<engine::Mesh> mesh, bool meshShared);
    engine::Material* GetCurrentMaterial() const { return GetMaterial(); }
    static void ScaleMeshBySize(Element& element, core::Vec2 size) { element.SetScale(size); }

    core::Signal<Element&, core::Vec2> onSizeCalculated;

protected:
    void ApplySize(const core::Vec2& size) override;
    void OnRelease() override;
};

} // namespace Nimbra::UI
