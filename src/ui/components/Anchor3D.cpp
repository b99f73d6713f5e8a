/*
 * Looks its weakly held target up again on each update, so a vanished target just ends the
 * copying.
 */
#include "ui/components/Anchor3D.h"

#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/elements/Element.h"

#include <stdexcept>

namespace Nimbra::UI {

void Anchor3D::SetTarget(engine::SceneObject& target) {
    anchorTransform_ = &target;
    core::Log::Message("Set anchor {}", target.Name());
}

engine::SceneObject* Anchor3D::target() const { return anchorTransform_.Get(); }

// UpdateAction writes a world pose, so a flat element is refused here, when bound, instead of on
// every frame.
void Anchor3D::BindAction(Element& owner) {
    if (!owner.is3d()) throw std::logic_error("Anchor3D requared 'is3d' on owner");
}

void Anchor3D::UpdateAction() {
    Element* owner = Owner();
    engine::SceneObject* target = anchorTransform_.Get();
    if (!owner || owner->IsRemoved() || !target || !target->IsAlive()) return;
    owner->SetWorldPosition(target->Position()).SetWorldRotation(target->Rotation());
}

} // namespace Nimbra::UI
