#pragma once
// Keeps a 3-D element on a scene object: every frame the element takes the
// object's world position and rotation (a health bar over a craft, a marker on a
// target). The target may go away; the element then stays where it was.
#include "core/Ref.h"
#include "ui/components/ElementComponent.h"

namespace engine {
class SceneObject;
}

namespace Nimbra::UI {

class Anchor3D : public ElementComponent {
public:
    void SetTarget(engine::SceneObject& target);
    engine::SceneObject* target() const;

    void BindAction(Element& owner) override;
    void RemoveAction() override {}
    void UpdateAction() override;

private:
    core::Weak<engine::SceneObject> anchorTransform_;
};

} // namespace Nimbra::UI
